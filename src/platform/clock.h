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
    // How far the player's local time is ahead of UTC at that instant (negative west of Greenwich). A
    // clock that knows no zone reads local time as UTC.
    virtual std::chrono::seconds utcOffset(UtcTime) const { return std::chrono::seconds{0}; }
};

class SystemClock final : public Clock {
  public:
    UtcTime utcNow() const override;
    double monotonicSeconds() const override;
    // The zone of the machine (TZ or the system's setting), daylight saving included.
    std::chrono::seconds utcOffset(UtcTime at) const override;
};

// A clock that moves only when told to; tests and the headless driver use it.
class FakeClock final : public Clock {
  public:
    explicit FakeClock(UtcTime start = UtcTime{}) : utc_(start) {}

    UtcTime utcNow() const override { return utc_; }
    double monotonicSeconds() const override { return monotonic_; }
    // Fixed, UTC unless set: the same script gives the same local times on every machine.
    std::chrono::seconds utcOffset(UtcTime) const override { return offset_; }
    void setUtcOffset(std::chrono::seconds offset) { offset_ = offset; }

    void setUtc(UtcTime now) { utc_ = now; }
    void addUtcSeconds(double seconds);
    // Time passing in the running game: both clocks move together.
    void advance(double seconds);

  private:
    UtcTime utc_;
    double monotonic_ = 0.0;
    std::chrono::seconds offset_{0};
};

Ticks SecondsToTicks(double seconds);

}  // namespace convoy::platform
