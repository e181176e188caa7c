#pragma once

#include <optional>

#include "platform/physics/world_shape.h"

namespace convoy::platform {

// Where a moving box first touches a shape: how far it had travelled, the touching point and the shape's
// outward normal there (facing the box).
struct SweepContact {
    float distance = 0.0f;
    Vector2 point;
    Vector2 normal;
};

// Moves `box` along the unit `direction` for up to `maxDistance` (which may be infinite) and reports the
// first contact with `target`, touching included. A box that already overlaps the target reports distance
// 0 with its own centre as the point and the normal against the direction. Exact: separating axes over the
// two boxes, or a ray against the box grown by the circle's radius.
std::optional<SweepContact> SweepBox(const WorldShape& box, Vector2 direction, float maxDistance,
                                     const WorldShape& target);

// The region a sweep can reach, for rejecting far shapes before the exact test.
Bounds SweptBounds(const WorldShape& box, Vector2 direction, float maxDistance);

}  // namespace convoy::platform
