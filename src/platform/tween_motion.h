#pragma once

#include <cstdint>

#include "platform/vector3.h"

namespace convoy::platform {

// Offset of a punch at progress t, as a multiple of the punch: out, back and out again `vibrato` times,
// shrinking to nothing at t = 1. Swings behind the start are scaled by the elasticity.
float PunchWave(float t, int vibrato, float elasticity);

// A repeatable jitter in [-1, 1] per axis at progress t: from zero through `points` random points and
// back to zero at t = 1. The same seed gives the same path.
Vector3 ShakeOffset(std::uint64_t seed, float t, int points);

}  // namespace convoy::platform
