/*
 * Checks what the small catalogue tables answer for a level or id they do not list. Each table is
 * built in place from a few rows, so no data files or engine are involved. The fallbacks differ
 * from table to table (the first record, the last row, a zero reward or a null pointer), so code
 * that moves from one table to another cannot assume the same answer.
 */
#include <gtest/gtest.h>

#include <string>

#include "economy/currency_image.h"
#include "economy/item_node_group_data.h"
#include "economy/item_shop_detail.h"
#include "economy/level_data.h"
#include "economy/reward_icon.h"
#include "economy/reward_levelup.h"
#include "economy/share_data.h"

namespace convoy {
namespace {

// Pool ids run in step with the levels: level 1 gets FirstItemPoolId itself and level 30 the id 29
// above it. The remaining fields keep their defaults.
ItemNodeData Vehicle(int level) {
    ItemNodeData record;
    record.Level = level;
    record.ItemPoolId = FirstItemPoolId + level - 1;
    return record;
}

TEST(ItemNodeGroupData, UnlistedLevelsFallBackToTheFirstRecord) {
    const ItemNodeGroupData table({Vehicle(1), Vehicle(2), Vehicle(30)});
    struct Case {
        int level;
        int want;
    };
    // A gap such as 17 gives level 1 as well, not the nearest listed level.
    const Case cases[] = {{2, 2}, {30, 30}, {31, 1}, {0, 1}, {-5, 1}, {17, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        ASSERT_NE(table.GetDataItemWithLevel(c.level), nullptr);
        EXPECT_EQ(table.GetDataItemWithLevel(c.level)->Level, c.want);
    }
    // An empty table has no first record to fall back on, so the pointer can be null.
    EXPECT_EQ(ItemNodeGroupData().GetDataItemWithLevel(1), nullptr);
}

TEST(LevelData, LookupsAndTheirFallbacks) {
    // Rows give the experience before the board size, while the cases below list the board size
    // first.
    const LevelData table({{1, 10, 4}, {2, 20, 6}, {3, 0, 9}});
    struct Case {
        int level;
        int max_item;
        int exp;
    };
    // A listed level may hold an experience of 0, as level 3 does, so -1 is what tells an unlisted
    // level apart from it.
    const Case cases[] = {
        {1, 4, 10},  {3, 9, 0}, {4, 9, -1},  // above the last row: its board size, no experience requirement
        {0, 9, -1},                          // below the first row falls back the same way
        {99, 9, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        EXPECT_EQ(table.GetMaxItemWithLevel(c.level), c.max_item);
        EXPECT_EQ(table.GetExpWithLevel(c.level), c.exp);
    }
    EXPECT_EQ(table.GetMaxLevel(), 3);
    EXPECT_EQ(LevelData().GetMaxLevel(), 0);
    EXPECT_EQ(LevelData().GetExpWithLevel(1), -1);
}

TEST(RewardLevelup, UnlistedLevelsTakeTheLastRow) {
    const RewardLevelup table({{2, 5, 100.0F, 0}, {3, 6, 2.5F, 1}});
    struct Case {
        int level;
        int diamonds;
    };
    // Level 1 lies below the first row and still takes the last one, giving 6 diamonds and not 5.
    const Case cases[] = {{2, 5}, {3, 6}, {4, 6}, {1, 6}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        ASSERT_NE(table.GetReward(c.level), nullptr);
        EXPECT_EQ(table.GetReward(c.level)->diamond_reward, c.diamonds);
    }
    EXPECT_EQ(RewardLevelup().GetReward(2), nullptr);
}

TEST(ShareData, UnlistedLevelsRewardNothing) {
    const ShareData table({{2, 120.0, 0}, {3, 1.5, 1}});
    struct Case {
        int level;
        double value;
        int unit;
    };
    // Value and unit come from separate calls, so both have to fall back to 0 for the pair to read
    // as no reward.
    const Case cases[] = {{2, 120.0, 0}, {3, 1.5, 1}, {1, 0.0, 0}, {4, 0.0, 0}, {31, 0.0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        EXPECT_EQ(table.GetRewardValue(c.level), c.value);
        EXPECT_EQ(table.GetRewardUnit(c.level), c.unit);
    }
}

TEST(ItemShopDetail, UnlistedLevelsTakeTheLastRowOnlyWhenItIsBelow) {
    const ItemShopDetail table({{2, 0.2F, 0.2F, 0.2F}, {5, 0.5F, 0.5F, 0.5F}, {8, 0.8F, 0.8F, 0.8F}});
    struct Case {
        int level;
        int want;
        const char* why;
    };
    // Only the last row decides the fallback: 9 is above 8 and takes it, while 6 is not, so it
    // goes to the first row even though row 5 is nearer.
    const Case cases[] = {
        {5, 5, "listed"},
        {9, 8, "above the last row"},
        {1, 2, "below the first row"},
        {6, 2, "a gap inside the table takes the first row"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        ASSERT_NE(table.GetItem(c.level), nullptr);
        EXPECT_EQ(table.GetItem(c.level)->Level, c.want);
    }
    EXPECT_EQ(ItemShopDetail().GetItem(1), nullptr);
}

TEST(PictureLists, FirstMatchingRowOrNone) {
    // Two rows share an id to show that the earlier one wins.
    const CurrencyImage currencies({{CurrencyId::Cash, "cash"}, {CurrencyId::Cash, "second cash"}});
    ASSERT_NE(currencies.GetIconCurrency(CurrencyId::Cash), nullptr);
    EXPECT_EQ(*currencies.GetIconCurrency(CurrencyId::Cash), "cash");
    EXPECT_EQ(currencies.GetIconCurrency(CurrencyId::Lock), nullptr);

    const RewardIcon rewards({{RewardId::Box, "box"}});
    ASSERT_NE(rewards.GetIcon(RewardId::Box), nullptr);
    EXPECT_EQ(*rewards.GetIcon(RewardId::Box), "box");
    EXPECT_EQ(rewards.GetIcon(RewardId::SpeedUp), nullptr);
}

}  // namespace
}  // namespace convoy
