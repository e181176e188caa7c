/*
 * Checks how numbers are turned into text and how the builder's buffer is reused. One table drives
 * both number functions: every row goes through AppendDecimal, and rows with no decimals also go
 * through AppendRounded, which must give the same text.
 */
#include "economy/text_builder.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace convoy {
namespace {

struct NumberCase {
    double value;
    int decimals;
    const char* want;
};

// Ties are decided on the exact binary value: 0.125 becomes 0.12 and 0.375 becomes 0.38. The
// decimal form drops trailing zeros and keeps at most seven significant digits, so 123456.78 with
// two decimals gives 123456.8. A negative count of decimals acts as 0, NaN prints as 0, and
// negative zero loses its sign.
const NumberCase kNumbers[] = {
    // Integer form: ties go to the even neighbour.
    {2.5, 0, "2"},
    {3.5, 0, "4"},
    {0.5, 0, "0"},
    {1.5, 0, "2"},
    {1234.4, 0, "1234"},
    {0.0, 0, "0"},
    {-0.0, 0, "0"},
    {-2.5, 0, "-2"},
    {-7.6, 0, "-8"},
    {1'000'000, 0, "1000000"},
    {1e20, 0, "100000000000000000000"},
    {std::numeric_limits<double>::quiet_NaN(), 0, "0"},
    {2.5, -3, "2"},
    // Decimal form.
    {0.125, 2, "0.12"},
    {12.3, 2, "12.3"},
    {12.0, 2, "12"},
    {0.5, 2, "0.5"},
    {0.05, 2, "0.05"},
    {123456.78, 2, "123456.8"},
    {999'999.99, 2, "1000000"},
    {0.375, 2, "0.38"},
    {0.0625, 3, "0.062"},
    {0.001, 2, "0"},
    {-0.05, 2, "-0.05"},
    {2'500'000.5, 2, "2500000"},
    {7.25, 1, "7.2"},
};

TEST(TextBuilder, RendersNumbers) {
    TextBuilder text;
    for (const auto& c : kNumbers) {
        SCOPED_TRACE(std::to_string(c.value) + " with " + std::to_string(c.decimals) + " decimals");
        text.Clear();
        text.AppendDecimal(c.value, c.decimals);
        EXPECT_EQ(text.View(), c.want);
        if (c.decimals <= 0) {
            text.Clear();
            text.AppendRounded(c.value);
            EXPECT_EQ(text.View(), c.want);
        }
    }
}

TEST(TextBuilder, ClearKeepsTheBufferForTheNextText) {
    TextBuilder text;
    EXPECT_GE(text.Capacity(), TextBuilder::InitialCapacity);
    text.Append("$");
    text.AppendInteger(-1234567890123LL);
    EXPECT_EQ(text.View(), "$-1234567890123");
    // Taken after the longer text, so the comparison below shows that Clear neither shrinks the
    // buffer nor makes the next append allocate a larger one.
    const auto capacity = text.Capacity();
    text.Clear();
    text.AppendDecimal(0.05, 2);
    EXPECT_EQ(text.View(), "0.05");
    EXPECT_EQ(text.Capacity(), capacity);
}

}  // namespace
}  // namespace convoy
