#pragma once

#include <cstdint>
#include <vector>

namespace convoy::platform {

// A mono 16-bit PCM WAV file in memory, the form the mixer loads clips from.
std::vector<std::uint8_t> EncodeWav(const std::vector<std::int16_t>& samples, int sampleRate);

}  // namespace convoy::platform
