/*
 * Turns numbers into text at the end of one growing buffer. Rounded and decimal numbers share
 * AppendNumber, which writes the sign, scales the value up by powers of ten, appends it as a whole
 * number and lets PlacePoint put the point back in. Text already in the buffer stays untouched
 * until Clear.
 */
#include "economy/text_builder.h"

#include <array>
#include <charconv>
#include <cmath>

namespace convoy {
namespace {

// Decimals are only added while the shifted value stays under this.
constexpr double kDecimalLimit = 1'000'000.0;
// Every non-negative double below this converts to a long long exactly.
constexpr double kLongLongLimit = 9'223'372'036'854'775'808.0;

double RoundHalfToEven(double x) {
    double whole = std::floor(x);
    const double fraction = x - whole;
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(whole, 2.0) != 0.0)) whole += 1.0;
    return whole;
}

}  // namespace

TextBuilder::TextBuilder() { buffer_.reserve(InitialCapacity); }

void TextBuilder::AppendInteger(long long value) {
    std::array<char, 24> digits{};
    const auto result = std::to_chars(digits.data(), digits.data() + digits.size(), value);
    buffer_.append(digits.data(), result.ptr);
}

void TextBuilder::AppendRounded(double value) { AppendNumber(value, 0); }

void TextBuilder::AppendDecimal(double value, int decimal_number) { AppendNumber(value, decimal_number); }

void TextBuilder::AppendNumber(double value, int decimal_number) {
    // Negative zero also compares equal to 0.0, so it is written as "0" without a sign.
    if (std::isnan(value) || value == 0.0) {
        buffer_ += '0';
        return;
    }
    if (value < 0.0) {
        buffer_ += '-';
        value = -value;
    }
    int shifted = 0;
    // The limit is tested before each step, so large numbers get fewer decimals: 123456.7 with two
    // asked for becomes 1234567 after one step and stops there. Infinity never enters the loop, so
    // no point is placed in its text.
    while (shifted < decimal_number && value < kDecimalLimit) {
        value *= 10.0;
        ++shifted;
    }
    // Taken after the sign and any earlier text, so PlacePoint counts digits only.
    const std::size_t digits_at = buffer_.size();
    AppendWholeNumber(RoundHalfToEven(value));
    if (shifted > 0) PlacePoint(digits_at, shifted);
}

void TextBuilder::AppendWholeNumber(double whole) {
    // Casting a double at or above this limit to long long would be undefined.
    if (whole < kLongLongLimit) {
        AppendInteger(static_cast<long long>(whole));
        return;
    }
    // Beyond 64 bits (or infinity): the exact digits of the double.
    std::array<char, 320> digits{};
    const auto result =
        std::to_chars(digits.data(), digits.data() + digits.size(), whole, std::chars_format::fixed, 0);
    buffer_.append(digits.data(), result.ptr);
}

void TextBuilder::PlacePoint(std::size_t digits_at, int decimals) {
    const auto places = static_cast<std::size_t>(decimals);
    const std::size_t length = buffer_.size() - digits_at;
    // Pads so that one digit stands before the point: 0.05 with two decimals arrives as "5",
    // becomes "005" and then "0.05".
    if (length <= places) buffer_.insert(digits_at, places - length + 1, '0');
    buffer_.insert(buffer_.size() - places, 1, '.');
    while (buffer_.back() == '0') buffer_.pop_back();
    // The zero stripping stops at the point, so 100 goes from "100.00" to "100." and ends as "100"
    // with its own zeros kept.
    if (buffer_.back() == '.') buffer_.pop_back();
}

}  // namespace convoy
