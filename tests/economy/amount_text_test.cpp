#include "economy/amount_text.h"

#include <gtest/gtest.h>

#include <string>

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
        {0.0, 0, "0", "0"},                             // the kept initial text, not "$0"
        {0.7, 0, "0", "0"},                             // same whole part
        {1.0, 0, "$1", "1"},    {1.9, 0, "$1", "1"},    // kept although it would now round to 2
        {2.2, 0, "$2", "2"},    {2.2, 1, "$2K", "2K"},  // a new unit
        {-0.5, 0, "$-0", "-0"},  // the unit moved; a negative sign stays on a zero whole part
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(std::to_string(s.value) + " at unit " + std::to_string(s.unit));
        EXPECT_EQ(text_.GetPlayerCoinsText(s.value, s.unit), s.coins);
        EXPECT_EQ(text_.GetPlayerCocaText(s.value, s.unit), s.coca);
    }
}

TEST_F(AmountTextTest, CoinAndCocaTextsAreKeptApart) {
    EXPECT_EQ(text_.GetPlayerCoinsText(5, 1), "$5K");
    EXPECT_EQ(text_.GetPlayerCocaText(0, 0), "0");
    EXPECT_EQ(text_.GetPlayerCocaText(3.6, 0), "4");
    EXPECT_EQ(text_.GetPlayerCoinsText(5.4, 1), "$5K");
}

}  // namespace
}  // namespace convoy
