/*
 * Generates repeatable random numbers from a 64-bit seed: SplitMix spreads the seed over the four
 * state words, next steps that state, and both ranges scale one draw from next.
 */
#include "platform/random.h"

namespace convoy::platform {
namespace {

std::uint64_t SplitMix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

// k must lie between 1 and 63; a shift by the full 64 bits is undefined.
std::uint64_t RotateLeft(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

}  // namespace

Random::Random(std::uint64_t seed) { reseed(seed); }

void Random::reseed(std::uint64_t seed) {
    // SplitMix advances seed through its reference, so each word gets a different value. That also
    // keeps the state from being all zero, a state next could never leave.
    for (auto& word : state_) word = SplitMix(seed);
}

// xoshiro256**
std::uint64_t Random::next() {
    const std::uint64_t result = RotateLeft(state_[1] * 5, 7) * 9;
    const std::uint64_t t = state_[1] << 17;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= t;
    state_[3] = RotateLeft(state_[3], 45);
    return result;
}

int Random::range(int low, int high) {
    // An empty range returns without a draw, so the sequence that follows is unchanged.
    if (high <= low) return low;
    // Widened first because the difference may not fit an int: the full int range gives a span of
    // 2^32 - 1.
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(high) - low);
    // Multiply-shift maps 32 random bits onto the span (at most 2^32 wide) without a modulo.
    const std::uint64_t offset = ((next() >> 32) * span) >> 32;
    // For range(1, 7) the span is 6; upper bits of 0x80000000 give offset 3 and the result 4. The
    // offset stays below the span, so high is not reached.
    return static_cast<int>(static_cast<std::int64_t>(low) + static_cast<std::int64_t>(offset));
}

float Random::range(float low, float high) {
    // Written as a negation so that a NaN limit also returns low.
    if (!(high > low)) return low;
    const double unit = static_cast<double>(next() >> 11) * 0x1.0p-53;  // [0, 1)
    const auto value = static_cast<float>(low + (high - low) * unit);
    // Rounding to float can lift a value just under high up to high itself; such a draw becomes
    // low to keep the upper end excluded.
    return value < high ? value : low;
}

}  // namespace convoy::platform
