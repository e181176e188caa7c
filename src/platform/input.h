#pragma once

#include <variant>

#include "platform/render/geometry.h"

namespace convoy::platform {

// One finger at a time: a second finger is ignored while the first is down.
enum class TouchPhase { Down, Move, Up };

struct TouchEvent {
    TouchPhase phase = TouchPhase::Down;
    Vec2 position;  // logical screen pixels

    friend bool operator==(const TouchEvent&, const TouchEvent&) = default;
};

// Losing focus and being minimised both pause the game; each is reported once, however many of the
// window's own events caused it.
enum class AppEvent { Pause, Resume, QuitRequested };

using InputEvent = std::variant<TouchEvent, AppEvent>;

}  // namespace convoy::platform
