#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace convoy {

// The reusable buffer that number texts are written into. It is cleared, not freed, between texts, so
// once it has grown to the longest text the only allocation left is the string a caller takes away.
// Locale-independent: digits come from std::to_chars.
class TextBuilder {
  public:
    static constexpr std::size_t InitialCapacity = 32;

    TextBuilder();

    void Clear() { buffer_.clear(); }
    void Append(std::string_view text) { buffer_ += text; }
    void AppendInteger(long long value);
    // Nearest whole number, ties to the even neighbour (2.5 gives "2"); "-" before negatives. NaN reads as 0.
    void AppendRounded(double value);
    // Up to decimal_number decimals while the shifted value stays under a million; trailing zeros and a
    // bare point are dropped ("0.05", "12.3", "12").
    void AppendDecimal(double value, int decimal_number);

    std::string_view View() const { return buffer_; }
    std::string ToString() const { return buffer_; }
    std::size_t Capacity() const { return buffer_.capacity(); }

  private:
    void AppendNumber(double value, int decimal_number);
    void AppendWholeNumber(double whole);
    void PlacePoint(std::size_t digits_at, int decimals);

    std::string buffer_;
};

}  // namespace convoy
