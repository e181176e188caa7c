/*
 * Compile-time constants for common positions, scales and directions, so that scenes need not
 * spell out the components.
 */
#pragma once

#include "platform/vector3.h"

namespace convoy {

// Named vectors the scenes share.
struct Vector {
    static constexpr platform::Vector3 Vector3One{1.0f, 1.0f, 1.0f};
    // The origin is a real position; for none, use Vector3Null.
    static constexpr platform::Vector3 Vector3Zero{0.0f, 0.0f, 0.0f};
    // Marks "no position".
    static constexpr platform::Vector3 Vector3Null{10000.0f, 10000.0f, 10000.0f};
    static constexpr platform::Vector3 Vector3PunchScale{0.1f, 0.1f, 0.1f};
    static constexpr platform::Vector3 Vector3Right{1.0f, 0.0f, 0.0f};
    static constexpr platform::Vector3 Vector3Up{0.0f, 1.0f, 0.0f};
    static constexpr platform::Vector3 Vector3Half{0.5f, 0.5f, 0.5f};
};

}  // namespace convoy
