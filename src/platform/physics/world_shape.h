#pragma once

#include <cstdint>

#include "platform/vector2.h"

namespace convoy::platform {

enum class ShapeKind : std::uint8_t { Box, Circle };

// A collider's outline in world space: an oriented box or a circle. Plain data, so the world keeps them in
// one tight array and queries never touch the scene.
struct WorldShape {
    ShapeKind kind = ShapeKind::Box;
    Vector2 centre;
    Vector2 halfSize;     // box: half its width and height along its own axes
    Vector2 axis{1, 0};   // box: its own x axis in the world; its y axis is Perpendicular(axis)
    float radius = 0.0f;  // circle

    static WorldShape box(Vector2 centre, Vector2 size, float angleDegrees);
    static WorldShape circle(Vector2 centre, float radius);
};

// Axis-aligned bounds, for rejecting far shapes before the exact test.
struct Bounds {
    Vector2 min;
    Vector2 max;
};

// The unit x axis turned by the angle; exact at quarter turns, so turned boxes keep straight edges.
Vector2 AxisAt(float angleDegrees);

// Slightly generous, so a shape that only touches is never rejected before the exact test.
Bounds BoundsOf(const WorldShape& shape);
bool Overlaps(const Bounds& a, const Bounds& b);

// Touching counts as overlapping.
bool Overlaps(const WorldShape& a, const WorldShape& b);

// How far the box reaches from its centre along a unit direction.
float ReachAlong(const WorldShape& box, Vector2 direction);

}  // namespace convoy::platform
