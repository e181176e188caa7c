#pragma once

#include <limits>

namespace convoy::platform {

// a + b held inside int: a counter or experience that would pass the largest int stays there instead of
// wrapping round to a negative value (a stored value can be anything).
constexpr int SaturatingAdd(int a, int b) {
    const long long sum = static_cast<long long>(a) + b;
    if (sum > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (sum < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(sum);
}

}  // namespace convoy::platform
