#pragma once

#include "platform/engine.h"

namespace convoy {

class LevelPlayerManager;
class UnlockManager;

// The level-up panel with its parts, hidden until a level-up opens it.
LevelPlayerManager& AddLevelUpPanel(platform::Engine& engine);
// The new-vehicle panel and its manager, hidden until a new highest level opens it.
UnlockManager& AddUnlockPanel(platform::Engine& engine);
// Everything of the player level and its rewards the game scene holds: the reward manager, the ad door
// and both panels.
void AddLevelAndRewards(platform::Engine& engine);

}  // namespace convoy
