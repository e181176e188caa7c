#pragma once

#include "platform/engine.h"

namespace convoy {

// Where the fight happens on the portrait field, in world units: enemies spawn in a strip just above the
// view, the boss roams around a point in the upper half, and the death box spans the field just above the
// board's front row.
struct WaveLayout {
    static constexpr float SpawnCentreY = 9.5f;
    static constexpr float SpawnWidth = 7.0f;
    static constexpr float SpawnHeight = 1.0f;
    static constexpr float BossStripNarrowing = 3.0f;
    static constexpr float BossMiddleY = 3.5f;
    // Where the death box lies on a field without a board; the wave flow keeps it under the front row.
    static constexpr float DeathBoxY = -1.5f;
    static constexpr float DeathBoxHeight = 0.5f;
};

// Adds the enemy manager (with its spawn and boss points), the wave flow and the death box to the scene
// being built. The pools of the enemies must be in the scene too (GamePoolRecipes).
void BuildWaveScene(platform::Engine& engine);

}  // namespace convoy
