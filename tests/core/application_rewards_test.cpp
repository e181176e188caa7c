/*
 * Checks how the application manager answers for prizes, both with its reward tables plugged in
 * and without them. The fixture owns the tables and hands over pointers to them, and each test
 * then sets the player's highest level and asks for a box level or a prize picture. Every level in
 * the tables has a single possible outcome, so the random draws are predictable.
 */
#include <gtest/gtest.h>

#include "core/application_manager.h"
#include "economy/player_data.h"
#include "economy/random_reward.h"
#include "economy/reward_icon.h"
#include "economy/unit.h"
#include "support/test_engine.h"
#include "support/test_services.h"

namespace convoy {
namespace {

// One certain item level per highest level: 2 → level 1, 3 → level 2; the prize box is a level above.
RandomReward Certain(int offset) { return RandomReward({{2, {{2 - offset, 1}}}, {3, {{3 - offset, 1}}}}); }

class ApplicationRewardsTest : public ::testing::Test {
  protected:
    ApplicationManager& Make(bool withTables) {
        ApplicationOutlets outlets;
        // The units are passed in both set-ups; just the three reward tables are left out when
        // withTables is false.
        outlets.units = &units;
        if (withTables) {
            outlets.randomReward = &prizes;
            outlets.randomTouchBox = &freeBoxes;
            outlets.rewardIcon = &icons;
        }
        return tester.engine.createObject("ApplicationManager").addComponent<ApplicationManager>(outlets);
    }

    testing::TestServices services;
    testing::TestEngine tester;
    Unit units{{{0, "K"}}};
    RandomReward prizes = Certain(0);
    RandomReward freeBoxes = Certain(1);
    RewardIcon icons{{{RewardId::Diamonds, "reward_diamonds"}}};
};

TEST_F(ApplicationRewardsTest, BoxesDrawFromTheirOwnTableForTheHighestLevel) {
    ApplicationManager& app = Make(true);
    for (int highest : {2, 3}) {
        SCOPED_TRACE(highest);
        // The level is read at each draw, so changing it between calls on the same manager takes
        // effect. For 3, the prize table gives 3 and the free box table 2.
        PlayerData::LastLevelUnlocked = highest;
        EXPECT_EQ(app.GetRandomItemReward(), highest);
        EXPECT_EQ(app.GetRandomItemTouchBox(), highest - 1);
    }
}

TEST_F(ApplicationRewardsTest, PrizePicturesComeFromTheIconTable) {
    ApplicationManager& app = Make(true);
    // This has to be an ASSERT, because the next line dereferences the pointer.
    ASSERT_NE(app.GetIconReward(RewardId::Diamonds), nullptr);
    EXPECT_EQ(*app.GetIconReward(RewardId::Diamonds), "reward_diamonds");
    // Cash has no row in the icon table, which gives null just as having no table does.
    EXPECT_EQ(app.GetIconReward(RewardId::Cash), nullptr);
}

TEST_F(ApplicationRewardsTest, WithoutTablesBoxesHoldTheFallbackLevelAndPrizesHaveNoPicture) {
    ApplicationManager& app = Make(false);
    PlayerData::LastLevelUnlocked = 3;
    EXPECT_EQ(app.GetRandomItemReward(), RandomReward::FallbackItemLevel);
    EXPECT_EQ(app.GetRandomItemTouchBox(), RandomReward::FallbackItemLevel);
    EXPECT_EQ(app.GetIconReward(RewardId::Diamonds), nullptr);
}

}  // namespace
}  // namespace convoy
