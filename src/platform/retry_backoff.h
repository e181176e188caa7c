#pragma once

#include <algorithm>

namespace convoy::platform {

// Waits between attempts that keep failing: the first wait, doubled after every failure up to the longest,
// so a broken server is asked again and again, but never in a tight loop.
class RetryBackoff {
  public:
    static constexpr double kFirstSeconds = 1.0;
    static constexpr double kLongestSeconds = 300.0;

    // The wait before the next attempt; each call doubles the one after.
    double Next() {
        const double wait = next_;
        next_ = std::min(next_ * 2.0, kLongestSeconds);
        return wait;
    }
    void Reset() { next_ = kFirstSeconds; }

  private:
    double next_ = kFirstSeconds;
};

}  // namespace convoy::platform
