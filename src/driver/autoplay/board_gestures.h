#pragma once

#include <deque>

#include "driver/autoplay/autoplay_policy.h"
#include "platform/input.h"
#include "platform/vector3.h"

namespace convoy {
class GameManager;
}

namespace convoy::driver::autoplay {

// One touch of a finger in world units.
struct Touch {
    platform::TouchPhase phase = platform::TouchPhase::Down;
    platform::Vector3 point;
};

// The touches a finger makes for a board move: a tap is down and up on the cell; a drag slides from the
// cell to its target over a few frames, as a hand would, so the board sees it move past the drag
// threshold, over as many frames as the driver's drag-cell. Presses and waits make no touches.
std::deque<Touch> GestureFor(const Move& move, const GameManager& board);

}  // namespace convoy::driver::autoplay
