/*
 * Puts the missions into a scene: the event dispatcher, the manager with its own pools, the quest
 * panel, the badge and the HUD's door. The HUD must already exist, or the door is not set.
 */
#include "game/mission_scene.h"

#include <array>

#include "core/mission_event_dispatcher.h"
#include "core/pool_recipe.h"
#include "features/mission_layout.h"
#include "features/mission_manager.h"
#include "ui/ui_game_manager.h"

namespace convoy {
namespace {

// A row per daily quest is made when the panel is built; more only if the table grows.
constexpr int kRows = 5;
constexpr int kRewardsPerRow = 2;

// Five rows with two rewards each make 10 reward objects; raise kRows and the second pool grows
// with it.
const std::array kRecipes{
    PoolRecipe{PoolEnums::PoolId::Mission_Layout, kRows, true, &MakeMissionRowTemplate},
    PoolRecipe{PoolEnums::PoolId::Reward_Layout, kRows* kRewardsPerRow, true, &MakeMissionRewardTemplate},
};

}  // namespace

void AddMissions(platform::Engine& engine, const MissionTables& tables) {
    engine.createObject("MissionEventDispatcher").addComponent<MissionEventDispatcher>();
    platform::SceneObject& root = engine.createObject("MissionManager");
    // The pools are registered before the manager is added, so they are there from its first
    // moment.
    AddPoolRegister(engine.createObject("MissionPools", &root), kRecipes);
    root.addComponent<MissionManager>(tables);
    BuildMissionPanel(engine.createObject("UIMissionManager"), static_cast<int>(tables.DailyQuest.size()));
    AttachMissionBadge(engine);
    if (UIGameManager* hud = engine.findObjectOfType<UIGameManager>()) {
        hud->SetPanelDoor(HudPanel::Mission, [] {
            // The panel is looked up at every press instead of being captured, so a panel that is
            // gone gives false and not a dangling pointer.
            UIMissionManager* panel = UIMissionManager::Instance();
            if (panel == nullptr) return false;
            panel->EnableHud();
            return true;
        });
    }
}

}  // namespace convoy
