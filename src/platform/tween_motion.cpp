/*
 * Turns tween progress into offsets without keeping any state, so the same arguments give the same
 * value in any order of calls, and both curves are zero at or beyond either end.
 */
#include "platform/tween_motion.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace convoy::platform {

namespace {

std::uint64_t Mix(std::uint64_t x) {
    x += 0x9e3779b97f4a7c15ULL;
    x = (x ^ (x >> 30U)) * 0xbf58476d1ce4e5b9ULL;
    x = (x ^ (x >> 27U)) * 0x94d049bb133111ebULL;
    return x ^ (x >> 31U);
}

// The top 24 bits fit a float exactly, so the result runs from -1 to just below 1.
float Unit(std::uint64_t bits) {
    constexpr float kScale = 1.0f / 16777216.0f;  // 24 bits of mantissa
    return static_cast<float>(bits >> 40U) * kScale * 2.0f - 1.0f;
}

// Node 0 and the last node are the start itself; the `points` nodes between are random.
Vector3 Point(std::uint64_t seed, int index, int points) {
    if (index <= 0 || index > points) return {};
    const std::uint64_t base = Mix(seed * 0x100000001b3ULL + static_cast<std::uint64_t>(index));
    return {Unit(base), Unit(Mix(base)), Unit(Mix(base + 1))};
}

}  // namespace

float PunchWave(float t, int vibrato, float elasticity) {
    if (t <= 0.0f || t >= 1.0f) return 0.0f;
    const float wave = std::sin(t * std::numbers::pi_v<float> * static_cast<float>(std::max(vibrato, 1)));
    // With vibrato 2 and elasticity 0.5, t = 0.75 gives a wave of -1, a swing of -0.5 and a result
    // of -0.125.
    const float swing = wave < 0.0f ? wave * std::clamp(elasticity, 0.0f, 1.0f) : wave;
    return swing * (1.0f - t);
}

Vector3 ShakeOffset(std::uint64_t seed, float t, int points) {
    points = std::max(points, 1);
    if (t <= 0.0f || t >= 1.0f) return {};
    const int segments = points + 1;
    const float position = t * static_cast<float>(segments);
    // A t just under 1 can round up to the full segment count; the cap keeps it in the last
    // segment, which ends on the zero node.
    const int index = std::min(static_cast<int>(position), segments - 1);
    return Lerp(Point(seed, index, points), Point(seed, index + 1, points),
                position - static_cast<float>(index));
}

}  // namespace convoy::platform
