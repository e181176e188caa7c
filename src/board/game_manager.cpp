#include "board/game_manager.h"

#include "core/application_manager.h"

namespace convoy {

void GameManager::start() { ApplicationManager::IsGameReady = true; }

}  // namespace convoy
