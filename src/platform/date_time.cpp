/*
 * Converts UTC times to and from two fixed-width texts and tick counts, and measures spans in
 * seconds. Formatting splits a time into calendar fields and pads each one; parsing reads the
 * fields with a Reader and lets Join check them and build the time. The texts hold whole seconds,
 * so a fraction is lost there, while tick counts keep it.
 */
#include "platform/date_time.h"

#include <array>
#include <charconv>
#include <chrono>

namespace convoy::platform {
namespace {

using namespace std::chrono;

// Ticks between 0001-01-01 and 1970-01-01.
constexpr std::int64_t kUnixEpochTicks = 621'355'968'000'000'000;

struct Fields {
    int year, month, day, hour, minute, second;
};

Fields Split(UtcTime time) {
    // Rounds down rather than toward zero, which matters before 1970: one second before the epoch
    // becomes 1969-12-31 23:59:59, not a negative clock time on 1970-01-01.
    const auto day = floor<days>(time);
    const year_month_day date{day};
    const hh_mm_ss clock{floor<seconds>(time - day)};
    return {static_cast<int>(date.year()),
            static_cast<int>(static_cast<unsigned>(date.month())),
            static_cast<int>(static_cast<unsigned>(date.day())),
            static_cast<int>(clock.hours().count()),
            static_cast<int>(clock.minutes().count()),
            static_cast<int>(clock.seconds().count())};
}

std::optional<UtcTime> Join(const Fields& f) {
    const year_month_day date{year{f.year}, month{static_cast<unsigned>(f.month)},
                              day{static_cast<unsigned>(f.day)}};
    // ok() refuses dates such as month 13 or February 30, and must pass before the conversion to
    // sys_days below, which needs a valid date.
    if (f.year < 1 || f.year > 9999 || !date.ok()) return std::nullopt;
    // The lower bounds matter because from_chars accepts a minus sign: "-1" fills a two-character
    // field and arrives here as -1. A leap second, 23:59:60, is refused.
    if (f.hour < 0 || f.hour > 23 || f.minute < 0 || f.minute > 59 || f.second < 0 || f.second > 59) {
        return std::nullopt;
    }
    const auto at = sys_days{date} + hours{f.hour} + minutes{f.minute} + seconds{f.second};
    return time_point_cast<Ticks>(at);
}

// Reads exactly `width` digits at `pos` and the separator after them (when one is expected).
class Reader {
  public:
    explicit Reader(std::string_view text) : text_(text) {}

    // The position moves only on success. For "7/4/2026" and width 2, reading stops after one
    // character, so the text is refused; `out` may already hold the 7, which is why callers drop
    // all fields after a failure.
    bool number(int width, int& out) {
        if (pos_ + static_cast<std::size_t>(width) > text_.size()) return false;
        const char* begin = text_.data() + pos_;
        auto [end, error] = std::from_chars(begin, begin + width, out);
        if (error != std::errc{} || end != begin + width) return false;
        pos_ += static_cast<std::size_t>(width);
        return true;
    }
    bool literal(char c) {
        if (pos_ >= text_.size() || text_[pos_] != c) return false;
        ++pos_;
        return true;
    }
    bool done() const { return pos_ == text_.size(); }

  private:
    std::string_view text_;
    std::size_t pos_ = 0;
};

// Pads on the left with zeros and never shortens: 7 at width 2 gives "07", 2026 at width 4 stays
// as it is. The buffer holds up to eight characters.
void AppendPadded(std::string& out, int value, int width) {
    std::array<char, 8> digits{};
    auto [end, error] = std::to_chars(digits.data(), digits.data() + digits.size(), value);
    (void)error;
    const auto length = static_cast<int>(end - digits.data());
    out.append(static_cast<std::size_t>(width > length ? width - length : 0), '0');
    out.append(digits.data(), end);
}

}  // namespace

std::string FormatStoredTime(UtcTime time) {
    const Fields f = Split(time);
    std::string out;
    out.reserve(19);
    AppendPadded(out, f.month, 2);
    out += '/';
    AppendPadded(out, f.day, 2);
    out += '/';
    AppendPadded(out, f.year, 4);
    out += ' ';
    AppendPadded(out, f.hour, 2);
    out += ':';
    AppendPadded(out, f.minute, 2);
    out += ':';
    AppendPadded(out, f.second, 2);
    return out;
}

std::optional<UtcTime> ParseStoredTime(std::string_view text) {
    // The time fields start at zero, so a text with only a date means midnight.
    Fields f{0, 0, 0, 0, 0, 0};
    Reader in(text);
    if (!in.number(2, f.month) || !in.literal('/') || !in.number(2, f.day) || !in.literal('/') ||
        !in.number(4, f.year)) {
        return std::nullopt;
    }
    // After the date comes either the end or the complete time; "01/02/2026 " with a trailing
    // space gives nothing.
    if (!in.done()) {
        if (!in.literal(' ') || !in.number(2, f.hour) || !in.literal(':') || !in.number(2, f.minute) ||
            !in.literal(':') || !in.number(2, f.second) || !in.done()) {
            return std::nullopt;
        }
    }
    return Join(f);
}

std::string FormatIsoTime(UtcTime time) {
    const Fields f = Split(time);
    std::string out;
    out.reserve(20);
    AppendPadded(out, f.year, 4);
    out += '-';
    AppendPadded(out, f.month, 2);
    out += '-';
    AppendPadded(out, f.day, 2);
    out += 'T';
    AppendPadded(out, f.hour, 2);
    out += ':';
    AppendPadded(out, f.minute, 2);
    out += ':';
    AppendPadded(out, f.second, 2);
    out += 'Z';
    return out;
}

// Every part is required, including the final Z, so a bare date, a fraction of a second or a
// numeric offset gives nothing.
std::optional<UtcTime> ParseIsoTime(std::string_view text) {
    Fields f{0, 0, 0, 0, 0, 0};
    Reader in(text);
    if (!in.number(4, f.year) || !in.literal('-') || !in.number(2, f.month) || !in.literal('-') ||
        !in.number(2, f.day) || !in.literal('T') || !in.number(2, f.hour) || !in.literal(':') ||
        !in.number(2, f.minute) || !in.literal(':') || !in.number(2, f.second) || !in.literal('Z') ||
        !in.done()) {
        return std::nullopt;
    }
    return Join(f);
}

// The Unix epoch itself gives the constant alone: 719,162 days of 864,000,000,000 ticks each.
std::int64_t ToTickCount(UtcTime time) { return time.time_since_epoch().count() + kUnixEpochTicks; }

// The exact inverse of ToTickCount; 0 gives midnight on 0001-01-01.
UtcTime FromTickCount(std::int64_t ticks) { return UtcTime{Ticks{ticks - kUnixEpochTicks}}; }

double SecondsBetween(UtcTime a, UtcTime b) { return duration<double>(b - a).count(); }

double SecondsToDayEnd(UtcTime now, std::chrono::seconds utcOffset) {
    // Shifts the time point so that the UTC calendar arithmetic below yields the local day. At
    // 22:30:00 UTC with an offset of two hours, local time is 00:30:00 of the next day and the
    // result is 84,599 seconds.
    const UtcTime local = now + utcOffset;
    const UtcTime dayEnd = std::chrono::floor<days>(local) + hours{23} + minutes{59} + seconds{59};
    return SecondsBetween(local, dayEnd);
}

}  // namespace convoy::platform
