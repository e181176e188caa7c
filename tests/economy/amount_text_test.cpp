#include "economy/amount_text.h"

#include <gtest/gtest.h>

#include <string>

#include "economy/amount.h"
#include "economy/unit.h"

namespace convoy {
namespace {

class AmountTextTest : public ::testing::Test {
  protected:
    Unit units_{{{0, "K"}, {1, "M"}, {2, "B"}}};
    AmountText text_{units_};
};

TEST_F(AmountTextTest, FormsWithSuffixes) {
    struct Case {
        std::string got;
        const char* want;
    };
    const Case cases[] = {
        {text_.AppendFromCashUnit(2.5, 0), "$2"},
        {text_.AppendFromCashUnit(1234.4, 2), "$1234M"},
        {text_.AppendFromUnit(0.0, 3), "0B"},
        {text_.AppendFromUnit(5, 1), "5K"},
        {text_.AppendFromUnit(-7, 0), "-7"},
        {text_.AppendFromUnit(3.5, 0), "4"},
        {text_.AppendFromUnit(12.3, 1, 2), "12.3K"},
        {text_.AppendFromUnit(12.0, 1, 2), "12K"},
        {text_.AppendFromCashUnit(0.125, 0, 2), "$0.12"},
        {text_.AppendFromCashUnit(123456.78, 1, 2), "$123456.8K"},
        {text_.AppendFromCashUnit(-3.5, 0), "$-4"},
        {text_.AppendFromUnit(9.0, 9), "9B"},
        {text_.AppendFromCashUnit(9.0, 40, 1), "$9B"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.got, c.want);
}

TEST_F(AmountTextTest, BalanceTextsReformatOnlyWhenTheWholePartOrUnitMoves) {
    struct Step {
        double value;
        int unit;
        const char* coins;
        const char* coca;
    };
    const Step steps[] = {
        {0.0, 0, "0", "0"},                                       // the kept initial text, not "$0"
        {0.7, 0, "0", "0"},                                       // same whole part
        {1.0, 0, "$1", "1"},          {1.9, 0, "$1", "1"},        // kept although it would now round to 2
        {2.2, 0, "$2", "2"},          {2.2, 1, "$2200", "2200"},  // shown in its normal form
        {2200.4, 0, "$2200", "2200"},                             // the same whole part in that form
        {-0.5, 0, "$-0", "-0"},  // the unit moved; a negative sign stays on a zero whole part
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(std::to_string(s.value) + " at unit " + std::to_string(s.unit));
        EXPECT_EQ(text_.GetPlayerCoinsText(s.value, s.unit), s.coins);
        EXPECT_EQ(text_.GetPlayerCocaText(s.value, s.unit), s.coca);
    }
}

TEST_F(AmountTextTest, CoinAndCocaTextsAreKeptApart) {
    EXPECT_EQ(text_.GetPlayerCoinsText(5, 1), "$5000");
    EXPECT_EQ(text_.GetPlayerCocaText(0, 0), "0");
    EXPECT_EQ(text_.GetPlayerCocaText(3.6, 0), "4");
    EXPECT_EQ(text_.GetPlayerCoinsText(5.0004, 1), "$5000");
}

// A balance or a rate reads the same whichever form the arithmetic left it in: a payment leaves the
// expanded form, income and a restart the compact one.
TEST_F(AmountTextTest, BalancesAndRatesShowOneNormalFormPerMagnitude) {
    struct Case {
        const char* why;
        Amount amount;
        const char* balance;
        const char* rate;
    };
    const Case cases[] = {
        {"$5B as stored", {5, 3}, "$5000M", "$5B"},
        {"$5B less $4, expanded by the payment", Minus({5, 3}, {4, 0}), "$5000M", "$5B"},
        {"the same, compact", Compact(Minus({5, 3}, {4, 0})), "$5000M", "$5B"},
        {"income summed at unit 0", {3073.28, 0}, "$3073", "$3.07K"},
        {"the same income summed at unit 1", {3.07328, 1}, "$3073", "$3.07K"},
        {"below a thousand", {820.78, 0}, "$821", "$820.78"},
        {"a fraction of a unit", {0.5, 1}, "$500", "$500"},
        {"a million exactly stays digits", {1, 2}, "$1000000", "$1M"},
        {"just over a million", {1000.5, 1}, "$1000K", "$1M"},
        {"zero", {0, 4}, "0", "$0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        AmountText fresh{units_};
        EXPECT_EQ(fresh.GetPlayerCoinsText(c.amount.value, c.amount.unit), c.balance);
        EXPECT_EQ(fresh.AppendFromCashRate(c.amount), c.rate);
    }
}

}  // namespace
}  // namespace convoy
