/*
 * Keeps the seconds left in memory and writes them to the record at the moments that matter, not
 * at each tick.
 */
#include "features/boost_timer.h"

#include <algorithm>

#include "platform/services.h"

namespace convoy {

int BoostTimer::Recount(platform::UtcTime now) {
    left_ = record_.LeftAt(now);
    record_.Store(left_, now);
    return left_;
}

void BoostTimer::Add(int seconds) {
    // Negative seconds count as 0, so an add cannot shorten a boost.
    left_ = std::clamp(left_ + std::max(seconds, 0), 0, record_.MaxSeconds());
    Save();
}

bool BoostTimer::Tick() {
    if (left_ <= 0) return false;
    --left_;
    // Only the step from 1 to 0 is stored and answers true, so an end is reported once.
    if (left_ > 0) return false;
    Save();
    return true;
}

void BoostTimer::Save() const { record_.Store(left_, platform::UtcNow()); }

}  // namespace convoy
