/*
 * Makes one object per manager; the game host calls this before it adds the board, the waves and
 * the scene's camera.
 */
#include "game/combat_scene.h"

#include "combat/bullets_manager.h"
#include "combat/camera_manager.h"
#include "combat/game_idle_action.h"

namespace convoy {

void AddCombat(platform::Engine& engine) {
    engine.createObject("BulletsManager").addComponent<BulletsManager>();
    engine.createObject("Main Camera").addComponent<CameraManager>();
    engine.createObject("GameIdleAction").addComponent<GameIdleAction>();
}

}  // namespace convoy
