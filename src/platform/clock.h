#pragma once

#include <chrono>
#include <cstdint>

namespace convoy::platform {

// Wall-clock instants at 100 ns resolution, the resolution of stored tick counts.
using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
using UtcTime = std::chrono::time_point<std::chrono::system_clock, Ticks>;

// The two clocks the game reads: the UTC wall clock (stored time stamps, offline time; it may jump when
// the player changes the device clock) and a monotonic clock (frame timing; never jumps).
class Clock {
  public:
    virtual ~Clock() = default;
    virtual UtcTime utcNow() const = 0;
    virtual double monotonicSeconds() const = 0;
};

class SystemClock final : public Clock {
  public:
    UtcTime utcNow() const override;
    double monotonicSeconds() const override;
};

// A clock that moves only when told to; tests and the headless driver use it.
class FakeClock final : public Clock {
  public:
    explicit FakeClock(UtcTime start = UtcTime{}) : utc_(start) {}

    UtcTime utcNow() const override { return utc_; }
    double monotonicSeconds() const override { return monotonic_; }

    void setUtc(UtcTime now) { utc_ = now; }
    void addUtcSeconds(double seconds);
    // Time passing in the running game: both clocks move together.
    void advance(double seconds);

  private:
    UtcTime utc_;
    double monotonic_ = 0.0;
};

Ticks SecondsToTicks(double seconds);

}  // namespace convoy::platform
