/*
 * Turns numbers into the text used by the reports, with one shared formatter behind three fixed
 * styles.
 */
#include "driver/autoplay/report_number.h"

#include <array>
#include <charconv>
#include <cmath>

namespace convoy::driver::autoplay {
namespace {

std::string Format(double value, std::chars_format format, int precision) {
    // A report never shows "-0" or a non-number: both read as broken data.
    if (!std::isfinite(value) || value == 0.0) value = 0.0;
    std::array<char, 64> text{};
    // to_chars ignores the locale, so the decimal sign stays a point and cannot clash with the
    // CSV's commas. It writes no terminator, hence the string is built from both ends.
    const auto result = std::to_chars(text.data(), text.data() + text.size(), value, format, precision);
    return {text.data(), result.ptr};
}

}  // namespace

std::string SecondsText(double seconds) { return Format(seconds, std::chars_format::fixed, 2); }

// For example, 1234567 becomes 1.23457e+06, while 2.5 stays 2.5 without trailing zeros.
std::string QuantityText(double value) { return Format(value, std::chars_format::general, 6); }

std::string CoordinateText(double value) { return Format(value, std::chars_format::fixed, 1); }

}  // namespace convoy::driver::autoplay
