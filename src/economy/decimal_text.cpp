#include "economy/decimal_text.h"

#include <charconv>
#include <cmath>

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
    DecimalDigits digits{};
    return std::string(FormatDecimal(value, digits));
}

std::string_view FormatDecimal(double value, DecimalDigits& digits) {
    const auto [end, error] = std::to_chars(digits.data(), digits.data() + digits.size(), value);
    (void)error;
    return {digits.data(), end};
}

std::optional<double> ParseDecimal(std::string_view text) {
    text = Trimmed(text);
    double value = 0.0;
    const char* last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), last, value);
    if (text.empty() || error != std::errc{} || end != last || !std::isfinite(value)) return std::nullopt;
    return value;
}

}  // namespace convoy
