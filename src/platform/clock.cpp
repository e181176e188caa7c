/*
 * Reads the system's clocks and converts seconds to ticks for the fake one.
 */
#include "platform/clock.h"

#include <cmath>
#include <ctime>

namespace convoy::platform {

UtcTime SystemClock::utcNow() const {
    return std::chrono::time_point_cast<Ticks>(std::chrono::system_clock::now());
}

double SystemClock::monotonicSeconds() const {
    using Seconds = std::chrono::duration<double>;
    return std::chrono::duration_cast<Seconds>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

std::chrono::seconds SystemClock::utcOffset(UtcTime at) const {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(
        std::chrono::time_point_cast<std::chrono::system_clock::duration>(at));
    std::tm local{};
    if (localtime_r(&seconds, &local) == nullptr) return std::chrono::seconds{0};
    // Seconds east of UTC in force at that instant, so summer and winter dates can give different
    // offsets.
    return std::chrono::seconds{local.tm_gmtoff};
}

// Rounds to the nearest tick: 0.5 s gives 5,000,000.
Ticks SecondsToTicks(double seconds) { return Ticks{std::llround(seconds * 1e7)}; }

void FakeClock::addUtcSeconds(double seconds) { utc_ += SecondsToTicks(seconds); }

void FakeClock::advance(double seconds) {
    // Calling addUtcSeconds alone shifts the wall clock and leaves the monotonic one still.
    addUtcSeconds(seconds);
    monotonic_ += seconds;
}

}  // namespace convoy::platform
