#include "economy/decimal_text.h"

#include <array>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

namespace convoy {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

}  // namespace

std::string FormatDecimal(double value) {
    // The longest shortest-form double ("-2.2250738585072014e-308") fits with room to spare.
    std::array<char, 32> digits{};
    const auto [end, error] = std::to_chars(digits.data(), digits.data() + digits.size(), value);
    (void)error;
    return {digits.data(), end};
}

std::optional<double> ParseDecimal(std::string_view text) {
    text = Trimmed(text);
    // Plain decimals only, as the tables and scripts write them: strtod would also take a sign of "+" and
    // hexadecimal numbers. strtod reads the "C" locale's point, the one the game runs under (it never sets
    // a locale); from_chars into double is missing from some standard libraries the game is built with.
    if (text.empty() || text.front() == '+' || text.find_first_of("xX") != std::string_view::npos)
        return std::nullopt;
    const std::string terminated(text);
    char* end = nullptr;
    errno = 0;
    const double value = std::strtod(terminated.c_str(), &end);
    // Out of range: too big is infinite; too small to keep anything is zero (a subnormal still counts).
    const bool outOfRange = errno == ERANGE && (value == 0.0 || !std::isfinite(value));
    if (outOfRange || end != terminated.c_str() + terminated.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

}  // namespace convoy
