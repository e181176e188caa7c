#pragma once

#include <cmath>

#include "platform/vector3.h"

namespace convoy::platform {

// A point or direction on the board's plane, as 2D physics sees it.
struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;

    friend constexpr Vector2 operator+(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vector2 operator-(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vector2 operator-(Vector2 a) { return {-a.x, -a.y}; }
    friend constexpr Vector2 operator*(Vector2 a, float k) { return {a.x * k, a.y * k}; }
    friend constexpr Vector2 operator*(float k, Vector2 a) { return a * k; }
    friend constexpr bool operator==(Vector2 a, Vector2 b) = default;

    float length() const { return std::sqrt(x * x + y * y); }
};

// Drops z: physics lives on the plane, z only orders drawing.
constexpr Vector2 OnPlane(Vector3 v) { return {v.x, v.y}; }

constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
// The direction a quarter turn counter-clockwise.
constexpr Vector2 Perpendicular(Vector2 a) { return {-a.y, a.x}; }

}  // namespace convoy::platform
