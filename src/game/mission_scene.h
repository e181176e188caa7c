#pragma once

#include "features/mission_data.h"
#include "platform/engine.h"

namespace convoy {

// The mission bus, the missions and daily quests, the quest panel with its pooled rows, the badge on the
// HUD's missions button and the HUD's door to the panel. After the HUD, the pools and the application
// manager.
void AddMissions(platform::Engine& engine, const MissionTables& tables);

}  // namespace convoy
