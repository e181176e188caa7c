#pragma once

#include <cstdint>

namespace convoy::platform {

// The game's one source of chance. Seeded, and the same on every machine for the same seed, so scenario
// runs repeat byte for byte.
class Random {
  public:
    explicit Random(std::uint64_t seed = 0x5eed);

    void reseed(std::uint64_t seed);
    // Uniform in [low, high); low when the range is empty.
    int range(int low, int high);
    float range(float low, float high);
    std::uint64_t next();

  private:
    std::uint64_t state_[4]{};
};

}  // namespace convoy::platform
