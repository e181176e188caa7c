/*
 * Checks the weighted draw of an item level from the row that belongs to a given level. Tables are
 * built in code with weights chosen so that the outcome is either certain or predictable as a
 * share of many draws. The draws use the shared dice, so each test keeps a services object alive
 * even where it is not named again.
 */
#include "economy/random_reward.h"

#include <gtest/gtest.h>

#include <map>

#include "support/test_services.h"

namespace convoy {
namespace {

using Row = RandomReward::RandomRewardProperty;

std::map<int, int> Tally(const RandomReward& table, int level, int draws) {
    std::map<int, int> seen;
    for (int i = 0; i < draws; ++i) ++seen[table.GetRandomItemLevel(level)];
    return seen;
}

TEST(RandomReward, DrawsFollowTheWeights) {
    const testing::TestServices services;
    const RandomReward table({Row{1, {{3, 10}, {4, 30}, {5, 60}}}});
    // The weights add up to 100, so 10, 30 and 60 mean shares of 0.1, 0.3 and 0.6. With 20000
    // draws the standard deviation of a share is below 0.004, which leaves the tolerance of 0.02
    // more than five deviations wide.
    constexpr int kDraws = 20000;
    const auto seen = Tally(table, 1, kDraws);
    struct Case {
        int item;
        double share;
    };
    const Case cases[] = {{3, 0.1}, {4, 0.3}, {5, 0.6}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        const auto found = seen.find(c.item);
        ASSERT_NE(found, seen.end());
        EXPECT_NEAR(static_cast<double>(found->second) / kDraws, c.share, 0.02);
    }
    EXPECT_EQ(seen.size(), 3U) << "only listed item levels come out";
}

TEST(RandomReward, ZeroWeightsNeverComeOut) {
    const testing::TestServices services;
    const RandomReward table({Row{1, {{2, 0}, {7, 5}, {9, 0}}}});
    EXPECT_EQ(Tally(table, 1, 500), (std::map<int, int>{{7, 500}}));
}

// Only a level past the last row borrows a row. A gap such as level 3 between rows 2 and 4 gives
// the fallback, not a neighbour's item, and so does a row whose weights sum to 0. Single-item rows
// make the other answers certain.
TEST(RandomReward, RowChoiceAndFallbacks) {
    const testing::TestServices services;
    const RandomReward table({Row{2, {{6, 1}}}, Row{4, {{8, 1}}}, Row{5, {{9, 0}, {10, 0}}}});
    struct Case {
        int level;
        int want;
        const char* why;
    };
    const Case cases[] = {
        {2, 6, "its own row"},
        {4, 8, "its own row"},
        {3, RandomReward::FallbackItemLevel, "no row, at or below the last row"},
        {1, RandomReward::FallbackItemLevel, "no row, below the first"},
        {5, RandomReward::FallbackItemLevel, "weights summing to 0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(table.GetRandomItemLevel(c.level), c.want);
    }
    const RandomReward drawn_past_end({Row{1, {{4, 1}}}, Row{2, {{7, 1}}}});
    EXPECT_EQ(drawn_past_end.GetRandomItemLevel(9), 7) << "past the last row draws from it";
    EXPECT_EQ(RandomReward().GetRandomItemLevel(1), RandomReward::FallbackItemLevel);
}

TEST(RandomReward, ZeroWeightsDoNotSpendADraw) {
    const testing::TestServices services;
    const RandomReward table({Row{1, {{3, 0}}}});
    // Starts from the same seed as the services' dice, so the two next values match only if the
    // lookup took no number from the shared sequence.
    platform::Random twin{1};
    table.GetRandomItemLevel(1);
    EXPECT_EQ(platform::Dice().next(), twin.next());
}

}  // namespace
}  // namespace convoy
