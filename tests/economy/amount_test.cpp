/*
 * Checks arithmetic on amounts stored as a value and a unit, where one unit step is a factor of
 * 1000. Sums, percentages and products come out compact, with values over a million moved to a
 * higher unit; differences and quotients come out expanded, moved down towards unit 0. Tables also
 * cover NaN, infinity and extreme units, which must give a defined amount instead of an overflow.
 * Several Helper functions write through their first arguments, so the tests work on copies, and
 * some rows are checked through the value-returning forms as well.
 */
#include "economy/amount.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <climits>
#include <limits>

#include "economy/helper.h"
#include "support/amount_matchers.h"

namespace convoy {
namespace {

using testing::AmountIs;

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr int kMax = Helper::MaxUnit;
// The largest compact amount: results beyond it, infinity included, become this pair.
constexpr Amount kCap{Helper::CompactLimit, kMax};

// Shared by the tables for sums, differences, quotients and products; want is the full result
// pair, so its unit matters too.
struct BinaryCase {
    Amount a, b, want;
    const char* why;
};

// Addends are brought to the larger unit before adding: 7 in unit 0 is 0.000007 in unit 2, so
// adding it to 5 gives 5.000007. Compaction starts above a million, not at it: 999,999 + 2 =
// 1,000,001 becomes 1000.001 in unit 1.
const BinaryCase kAdd[] = {
    {{999'999, 0}, {2, 0}, {1000.001, 1}, "passing a million compacts"},
    {{1'000'000, 0}, {0, 0}, {1'000'000, 0}, "exactly a million stays"},
    {{7, 0}, {5, 2}, {5.000007, 2}, "the larger unit wins"},
    {{5, 2}, {7, 0}, {5.000007, 2}, "either order"},
    {{500, 3}, {20, 2}, {500.02, 3}, "income below the balance's unit"},
    {{5'000'000, 0}, {1, 0}, {5000.001, 1}, "an expanded balance compacts on income"},
    {{kCap.value, kMax}, {kCap.value, kMax}, kCap, "saturates at the cap"},
    {{kInf, 0}, {1, 0}, kCap, "infinity saturates"},
    {{kNaN, 0}, {5, 0}, {5, 0}, "NaN reads as zero"},
    {{5000, -1}, {0, 0}, {5, 0}, "a negative unit is a fraction of unit 0"},
    {{1, INT_MAX}, {1, INT_MAX}, kCap, "huge units clamp without overflow"},
    {{1, INT_MIN}, {2, 0}, {2, 0}, "a vanishing fraction adds nothing"},
    {{3, 2}, {-1, 2}, {2, 2}, "a negative addend takes away"},
};

TEST(Amount, AddValueIsCompact) {
    for (const auto& c : kAdd) {
        SCOPED_TRACE(c.why);
        // AddValue changes its first pair in place, and the table is const.
        Amount target = c.a;
        Helper::AddValue(target.value, target.unit, c.b.value, c.b.unit);
        EXPECT_THAT(target, AmountIs(c.want));
    }
    EXPECT_THAT(Add({999'999, 0}, {2, 0}), AmountIs(Amount{1000.001, 1}));
}

TEST(Amount, AddValueScalesTheAddendInBothBranches) {
    struct Case {
        Amount target, addend;
        double times;
        Amount want;
    };
    // The rows put the addend's unit below and above the target's. 3 x 1000 is 3 in unit 1, giving
    // 13; 2 x 0.5 is 1 in unit 1, and the target's 3 adds 0.003. A NaN factor counts as zero, yet
    // the sum still takes the addend's higher unit.
    const Case cases[] = {
        {{10, 1}, {3, 0}, 1000, {13, 1}},
        {{3, 0}, {2, 1}, 0.5, {1.003, 1}},
        {{3, 0}, {2, 1}, kNaN, {0.003, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.times);
        Amount target = c.target;
        Helper::AddValue(target.value, target.unit, c.addend.value, c.addend.unit, c.times);
        EXPECT_THAT(target, AmountIs(c.want));
    }
}

// Results are expanded: 5000 in unit 1 less one coin is 4,999,999 in unit 0. At five units apart,
// 1 in unit 1 is 0.000000001 in unit 4, still enough to change 8,000,000 as a double; at six the
// price is ignored.
const BinaryCase kMinus[] = {
    {{5000, 1}, {1, 0}, {4'999'999, 0}, "expanded result"},
    {{900, 0}, {1, 1}, {0, 0}, "a larger subtrahend floors at zero"},
    {{3, 7}, {1, 0}, {3'000'000, 5}, "more than five units apart ignores the subtrahend"},
    {{8, 6}, {1, 1}, {7'999'999.999999999, 4}, "five units apart still counts"},
    {{7'000'000, 0}, {2000, 1}, {5'000'000, 0}, "an expanded balance pays a higher-unit price"},
    {{2'000'000, 0}, {1, 1}, {1'999'000, 0}, "lower unit than the price, still enough"},
    {{5, 1}, {5, 1}, {0, 0}, "nothing left"},
    {{5000, 1}, {5, 2}, {0, 0}, "equal magnitudes in different forms"},
    {{5, 0}, {kNaN, 0}, {5, 0}, "a NaN price costs nothing"},
    {{1, INT_MAX}, {1, INT_MIN}, kCap, "huge units clamp without overflow"},
    {{1, 0}, {1, INT_MAX}, {0, 0}, "a price past the cap floors at zero"},
};

TEST(Amount, MinusValueIsExpandedAndFloored) {
    for (const auto& c : kMinus) {
        SCOPED_TRACE(c.why);
        EXPECT_THAT(Minus(c.a, c.b), AmountIs(c.want));
    }
}

TEST(Amount, MinusValueMayWriteOverItsInput) {
    Amount balance{5000, 1};
    // The output is the same pair as the first input, so MinusValue must finish reading the inputs
    // before it writes a result.
    Helper::MinusValue(balance.value, balance.unit, 1, 0, balance.value, balance.unit);
    EXPECT_EQ(balance, (Amount{4'999'999, 0}));
}

TEST(Amount, AddPercents) {
    struct Case {
        Amount start;
        double percents;
        int percent_unit;
        Amount want;
    };
    // The percentage's unit adds to the amount's. For 200 in unit 1 and 10 in percent unit 1 the
    // gain is 200 x 10 / 100 = 20 in unit 2; the original is 0.2 there, which makes 20.2.
    const Case cases[] = {
        {{200, 1}, 10, 0, {220, 1}},  {{200, 1}, 10, 1, {20.2, 2}}, {{999'999, 0}, 1, 0, {1009.99899, 1}},
        {{200, 1}, -50, 0, {100, 1}}, {{1, 1}, 10, INT_MAX, kCap},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.start) + " + " + std::to_string(c.percents) + "%");
        Amount pair = c.start;
        Helper::AddPercents(pair.value, pair.unit, c.percents, c.percent_unit);
        EXPECT_THAT(pair, AmountIs(c.want));
        EXPECT_THAT(WithPercents(c.start, {c.percents, c.percent_unit}), AmountIs(c.want)) << "as values";
    }
}

TEST(Amount, NormalFormsEndForEveryInput) {
    struct Case {
        Amount in, compact, expanded;
        const char* why;
    };
    // Expanding multiplies by 1000 while the value is below a million and the unit above 0, so 5
    // in unit 2 becomes 5,000,000 in unit 0, while 1,000,000 in unit 1 stays. A negative value is
    // below a million at any size and goes all the way down: -5 in unit 3 becomes -5e9.
    const Case cases[] = {
        {{5'000'000, 0}, {5000, 1}, {5'000'000, 0}, "over a million"},
        {{5, 2}, {5, 2}, {5'000'000, 0}, "small value, high unit"},
        {{1'000'000, 1}, {1'000'000, 1}, {1'000'000, 1}, "exactly a million is both"},
        {{0, 4}, {0, 4}, {0, 0}, "zero expands to unit 0"},
        {{kInf, 0}, kCap, kCap, "infinity saturates"},
        {{-kInf, 0}, {-Helper::CompactLimit, kMax}, {-1e306, 0}, "negative infinity saturates"},
        {{kNaN, 4}, {0, 4}, {0, 0}, "NaN reads as zero"},
        {{5, -1}, {0.005, 0}, {0.005, 0}, "a negative unit is a fraction"},
        {{5, INT_MIN}, {0, 0}, {0, 0}, "the smallest unit vanishes"},
        {{5, INT_MAX}, kCap, kCap, "the largest unit saturates"},
        {{0, INT_MAX}, {0, kMax}, {0, 0}, "zero at a huge unit"},
        {{5, kMax + 1}, {5000, kMax}, {5'000'000, kMax - 1}, "a unit just past the cap folds down"},
        {{-5, 3}, {-5, 3}, {-5e9, 0}, "negative values expand to unit 0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        Amount compact = c.in;
        // FixUnit returns the unit and FixNumber the value, but both also rewrite the pair they
        // are given, so both effects are checked.
        EXPECT_EQ(Helper::FixUnit(compact.value, compact.unit), c.compact.unit);
        EXPECT_THAT(compact, AmountIs(c.compact));
        Amount expanded = c.in;
        EXPECT_DOUBLE_EQ(Helper::FixNumber(expanded.value, expanded.unit), c.expanded.value);
        EXPECT_THAT(expanded, AmountIs(c.expanded));
    }
}

TEST(Amount, ComparisonsGoByMagnitude) {
    struct Case {
        Amount a, b;
        // Both false means the two amounts are equal, even if they are written in different units.
        bool a_smaller, b_smaller;
        const char* why;
    };
    const Case cases[] = {
        {{5, 1}, {5, 1}, false, false, "equal pairs"},
        {{999, 0}, {1, 1}, true, false, "a lower unit"},
        {{4'999'999, 0}, {5, 1}, false, true, "an expanded balance covers a compact price"},
        {{5000, 1}, {5, 2}, false, false, "the same magnitude in two forms is equal"},
        {{4999, 1}, {5, 2}, true, false, "just short"},
        {{1, 2}, {999'999, 0}, false, true, "a higher unit with a small value"},
        {{0.005, 2}, {5, 1}, false, false, "fractions scale exactly enough"},
        {{kNaN, 0}, {1, 0}, true, false, "NaN reads as zero"},
        {{kCap.value, kMax}, {kInf, 0}, false, false, "everything past the cap is the cap"},
        {{1e300, kMax}, {1, 0}, false, true, "overflow while scaling still orders right"},
        {{1, INT_MIN}, {1, INT_MAX}, true, false, "extreme units"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(Helper::IsSmaller(c.a.value, c.a.unit, c.b.value, c.b.unit), c.a_smaller);
        EXPECT_EQ(Helper::IsSmaller(c.b.value, c.b.unit, c.a.value, c.a.unit), c.b_smaller);
        // IsEqualOrSmaller asks whether the second pair is equal to or smaller than the first, the
        // reverse of IsSmaller's order. With 999 in unit 0 and 1 in unit 1, IsSmaller is true and
        // this is false. Swapping one call for the other without swapping the arguments changes
        // the answer.
        EXPECT_EQ(Helper::IsEqualOrSmaller(c.a.value, c.a.unit, c.b.value, c.b.unit), !c.a_smaller);
        EXPECT_EQ(Helper::IsEqualOrSmaller(c.b.value, c.b.unit, c.a.value, c.a.unit), !c.b_smaller);
    }
}

TEST(Amount, GetTimesValueIsExpanded) {
    // 10 in unit 2 over 2 in unit 1 is 5 in unit 1, expanded to 5000. The result does not go below
    // unit 0, so 5 over 1000 stays the fraction 0.005.
    const BinaryCase cases[] = {
        {{10, 2}, {2, 1}, {5000, 0}, "quotient expands"},
        {{5, 0}, {1, 1}, {0.005, 0}, "a larger divisor gives a fraction at unit 0"},
        {{6, 3}, {0, 0}, kCap, "division by zero saturates"},
        {{0, 0}, {0, 0}, {0, 0}, "zero over zero is zero"},
        {{1, INT_MIN}, {1, INT_MAX}, {0, 0}, "the unit difference is computed wide"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        Amount out;
        Helper::GetTimesValue(c.a.value, c.a.unit, c.b.value, c.b.unit, out.value, out.unit);
        EXPECT_THAT(out, AmountIs(c.want));
        EXPECT_THAT(Quotient(c.a, c.b), AmountIs(c.want)) << "as values";
    }
}

TEST(Amount, ProductsAreCompact) {
    const BinaryCase exchanges[] = {
        {{2, 1}, {3, 1}, {6, 2}, "units add"},
        {{2000, 0}, {1000, 0}, {2000, 1}, "product compacts"},
        {{2, INT_MAX}, {3, INT_MAX}, kCap, "the unit sum is computed wide"},
    };
    for (const auto& c : exchanges) {
        SCOPED_TRACE(c.why);
        // Starts with a leftover amount to show that the result replaces it and is not added to
        // it.
        Amount out{123, 4};
        Helper::GetRealExchangeCoins(out.value, out.unit, c.a.value, c.a.unit, c.b.value, c.b.unit);
        EXPECT_THAT(out, AmountIs(c.want));
    }

    struct TimeCase {
        Amount earn;
        double time;
        Amount want;
    };
    // 500,000 x 3 = 1,500,000 passes a million and becomes 1500 in unit 1. A NaN time earns zero
    // but keeps the unit of the earnings.
    const TimeCase earnings[] = {
        {{2.5, 1}, 4, {10, 1}},
        {{500'000, 0}, 3, {1500, 1}},
        {{5, 1}, kNaN, {0, 1}},
    };
    for (const auto& c : earnings) {
        SCOPED_TRACE(c.time);
        Amount out{123, 4};
        Helper::GetCashWithTime(out.value, out.unit, c.earn.value, c.earn.unit, c.time);
        EXPECT_THAT(out, AmountIs(c.want));
    }
}

}  // namespace
}  // namespace convoy
