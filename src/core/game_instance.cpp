/*
 * Passes itself and its scene id to the loading helper on start.
 */
#include "core/game_instance.h"

#include "core/loading_manager_extension.h"

namespace convoy {

void GameInstance::start() { LoadingManagerExtension::ExecuteLoading(this, sceneID); }

}  // namespace convoy
