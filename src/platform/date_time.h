#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/clock.h"

namespace convoy::platform {

// The stored time-stamp text: "MM/dd/yyyy HH:mm:ss" in UTC, independent of any locale.
std::string FormatStoredTime(UtcTime time);
// Reads "MM/dd/yyyy" or "MM/dd/yyyy HH:mm:ss"; anything else (or an impossible date) gives nothing.
std::optional<UtcTime> ParseStoredTime(std::string_view text);

// "2026-01-01T10:00:00Z", the form the headless driver and tools use.
std::string FormatIsoTime(UtcTime time);
std::optional<UtcTime> ParseIsoTime(std::string_view text);

// Tick counts: 100-nanosecond intervals since 0001-01-01 00:00 UTC.
std::int64_t ToTickCount(UtcTime time);
UtcTime FromTickCount(std::int64_t ticks);

// Fractional seconds from a to b (negative when b is earlier).
double SecondsBetween(UtcTime a, UtcTime b);

// Fractional seconds from `now` to 23:59:59 of the same local day, local time being `utcOffset` ahead of
// UTC; negative in the last second of the day.
double SecondsToDayEnd(UtcTime now, std::chrono::seconds utcOffset);

}  // namespace convoy::platform
