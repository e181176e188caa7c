#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace convoy {

// Doubles kept as text in the store (balance mantissas, the ad layer's doubles). The form is the
// shortest text that reads back to the same double, independent of any locale: 6.0 is "6".
std::string FormatDecimal(double value);
// Room for the longest text FormatDecimal writes ("-2.2250738585072014e-308"), with some to spare.
using DecimalDigits = std::array<char, 32>;
// The same text written into `digits`, for callers that must not allocate (balances saved mid-fight).
std::string_view FormatDecimal(double value, DecimalDigits& digits);

// Reads what FormatDecimal wrote, allowing surrounding blanks. Nothing for any other text, and nothing
// for infinities and NaN: no stored quantity of the game is ever one of those.
std::optional<double> ParseDecimal(std::string_view text);

}  // namespace convoy
