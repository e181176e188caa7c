#pragma once

#include <cmath>

namespace convoy::platform {

// A point or direction in the scene. The board is 2D; z only orders what is drawn.
struct Vector3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    friend constexpr Vector3 operator+(Vector3 a, Vector3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend constexpr Vector3 operator-(Vector3 a, Vector3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend constexpr Vector3 operator*(Vector3 a, float k) { return {a.x * k, a.y * k, a.z * k}; }
    friend constexpr Vector3 operator*(float k, Vector3 a) { return a * k; }
    friend constexpr bool operator==(Vector3 a, Vector3 b) = default;
    constexpr Vector3& operator+=(Vector3 b) { return *this = *this + b; }

    float length() const { return std::sqrt(x * x + y * y + z * z); }
};

// Component by component: scale applied to a point, and its inverse (a zero factor maps to zero).
constexpr Vector3 Scaled(Vector3 a, Vector3 k) { return {a.x * k.x, a.y * k.y, a.z * k.z}; }
constexpr Vector3 Unscaled(Vector3 a, Vector3 k) {
    return {k.x == 0.0f ? 0.0f : a.x / k.x, k.y == 0.0f ? 0.0f : a.y / k.y, k.z == 0.0f ? 0.0f : a.z / k.z};
}

constexpr Vector3 Lerp(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }

// Turns a point about the z axis, counter-clockwise for positive degrees.
Vector3 RotatedZ(Vector3 point, float degrees);

}  // namespace convoy::platform
