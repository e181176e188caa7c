#pragma once

#include "board/game_manager.h"
#include "platform/engine.h"

namespace convoy {

// The board as the game scene lays it out: a portrait screen 16 units high, four columns of up to five
// rows around an anchor below the middle, filling the road between the HUD's bars, and the delete house on
// the left verge.
GameManager& AddBoard(platform::Engine& engine);

}  // namespace convoy
