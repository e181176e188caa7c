#pragma once

#include "platform/engine.h"

namespace convoy {

// Where the fight happens on the portrait field, in world units: enemies spawn in a strip just above the
// view, the boss roams around a point in the upper half, and the death box spans the field just above the
// board's front row. Everything keeps over the road.
struct WaveLayout {
    // The road between the verges: 420 of the view's 540 pixels.
    static constexpr float RoadHalfWidth = 3.5f;
    static constexpr float SpawnCentreY = 9.5f;
    // As wide as the road leaves room for the biggest enemy, the boss, whose targets lie in it too.
    static float SpawnWidth();
    // Where a sideways-moving enemy turns back: its whole body stays over the road, with room for the
    // step it takes before it turns.
    static float FieldHalfWidth();
    static constexpr float TurnRoom = 0.1f;
    static constexpr float SpawnHeight = 1.0f;
    static constexpr float BossStripNarrowing = 3.0f;
    static constexpr float BossMiddleY = 3.5f;
    // Where the death box lies on a field without a board; the wave flow keeps it under the front row.
    static constexpr float DeathBoxY = -1.5f;
    static constexpr float DeathBoxHeight = 0.5f;
};

class WaveFlow;

// Adds the enemy manager (with its spawn and boss points), the wave flow and the death box to the scene
// being built, and answers the flow. The pools of the enemies must be in the scene too (GamePoolRecipes).
WaveFlow& BuildWaveScene(platform::Engine& engine);

}  // namespace convoy
