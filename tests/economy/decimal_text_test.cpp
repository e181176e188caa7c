/*
 * Checks the text form of doubles both ways: the writer must give the shortest text that reads
 * back to the same value, and the reader must take a whole finite number or give nothing.
 */
#include "economy/decimal_text.h"

#include <gtest/gtest.h>

#include <limits>

namespace convoy {
namespace {

TEST(DecimalText, WritesTheShortestTextThatReadsBack) {
    struct Case {
        double value;
        const char* text;
    };
    const Case cases[] = {{6.0, "6"}, {5.000007, "5.000007"}, {0.1, "0.1"}, {-2.5, "-2.5"},
                          {0.0, "0"}, {1000.001, "1000.001"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(FormatDecimal(c.value), c.text);
    }
}

TEST(DecimalText, RoundTripsAwkwardDoublesExactly) {
    for (double value : {0.1 + 0.2, 1.0 / 3.0, 999999.9999999999, std::numeric_limits<double>::max(),
                         std::numeric_limits<double>::denorm_min(), 1e21, -1e-7}) {
        SCOPED_TRACE(FormatDecimal(value));
        // Exact equality is meant: 0.1 + 0.2 is 0.30000000000000004, and a writer with fewer
        // digits would bring back 0.3.
        EXPECT_EQ(ParseDecimal(FormatDecimal(value)), value);
    }
}

TEST(DecimalText, ReadsOnlyWholeFiniteNumbers) {
    struct Case {
        const char* text;
        std::optional<double> want;
    };
    // Blanks around a number are allowed, but a leftover character or a value outside double's
    // range gives nullopt, not a partial or clamped number.
    const Case cases[] = {
        {"2.5", 2.5},          {" 2.5\n", 2.5},        {"1e3", 1000.0},         {"", std::nullopt},
        {"  ", std::nullopt},  {"abc", std::nullopt},  {"5,2", std::nullopt},   {"5.2x", std::nullopt},
        {"nan", std::nullopt}, {"inf", std::nullopt},  {"1e400", std::nullopt}, {"1e-400", std::nullopt},
        {"+1", std::nullopt},  {"0x10", std::nullopt}, {"-0.5", -0.5},          {".5", 0.5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ParseDecimal(c.text), c.want);
    }
}

}  // namespace
}  // namespace convoy
