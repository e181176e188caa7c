#include "platform/clock.h"

#include <cmath>

namespace convoy::platform {

UtcTime SystemClock::utcNow() const {
    return std::chrono::time_point_cast<Ticks>(std::chrono::system_clock::now());
}

double SystemClock::monotonicSeconds() const {
    using Seconds = std::chrono::duration<double>;
    return std::chrono::duration_cast<Seconds>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

Ticks SecondsToTicks(double seconds) { return Ticks{std::llround(seconds * 1e7)}; }

void FakeClock::addUtcSeconds(double seconds) { utc_ += SecondsToTicks(seconds); }

void FakeClock::advance(double seconds) {
    addUtcSeconds(seconds);
    monotonic_ += seconds;
}

}  // namespace convoy::platform
