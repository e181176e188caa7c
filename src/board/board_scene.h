#pragma once

#include "board/game_manager.h"
#include "platform/engine.h"

namespace convoy {

// The board as the game scene lays it out: a portrait screen 16 units high, four columns of up to five
// rows around an anchor below the middle, and the delete house at the bottom left.
GameManager& AddBoard(platform::Engine& engine);

}  // namespace convoy
