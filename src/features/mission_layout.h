#pragma once

#include "features/mission_badge.h"
#include "features/ui_mission_manager.h"
#include "platform/engine.h"

namespace convoy {

// The quest panel under `root`: its title, the list its pooled rows go into, the empty notice with the
// countdown, and "missions.close"; room for `rows` rows.
UIMissionManager& BuildMissionPanel(platform::SceneObject& root, int rows);
// The templates of the pools Mission_Layout (a quest row) and Reward_Layout (one prize on a row).
platform::SceneObject& MakeMissionRowTemplate(platform::Engine& engine);
platform::SceneObject& MakeMissionRewardTemplate(platform::Engine& engine);
// The badge on the HUD's "hud.missions" button; none when the HUD has no such button.
MissionBadge* AttachMissionBadge(platform::Engine& engine);

}  // namespace convoy
