/*
 * Checks where the manager gets prize pictures and box contents. It reads them from the catalogue
 * held by a GameData component and uses LastLevelUnlocked to pick the row. The tests that need
 * tables call AddCatalogue, and the last one leaves it out to reach the fallbacks.
 */
#include <gtest/gtest.h>

#include "economy/application_manager.h"
#include "economy/game_data.h"
#include "economy/player_data.h"
#include "economy/unit.h"
#include "support/test_engine.h"
#include "support/test_services.h"

namespace convoy {
namespace {

// One certain item level per highest level: the prize box holds that level, the free box one below.
RandomReward Certain(int below) { return RandomReward({{2, {{2 - below, 1}}}, {3, {{3 - below, 1}}}}); }

class ApplicationRewardsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ApplicationOutlets outlets;
        outlets.units = &units;
        app = &tester.engine.createObject("ApplicationManager").addComponent<ApplicationManager>(outlets);
    }
    // Runs after SetUp has created the manager, so the manager has to find the catalogue when it
    // is asked, not when it starts. The two box tables differ by one level, so a draw from the
    // wrong one is noticed.
    void AddCatalogue() {
        Catalogue catalogue;
        catalogue.RandomReward = Certain(0);
        catalogue.RandomTouchBox = Certain(1);
        catalogue.RewardIcon = RewardIcon({{RewardId::Diamonds, "reward_diamonds"}});
        tester.engine.createObject("GameData").addComponent<GameData>(std::move(catalogue));
    }

    testing::TestServices services;
    testing::TestEngine tester;
    Unit units{{{0, "K"}}};
    ApplicationManager* app = nullptr;
};

TEST_F(ApplicationRewardsTest, PrizePicturesComeFromTheIconTable) {
    AddCatalogue();
    // Fatal on null, because the next line dereferences the picture.
    ASSERT_NE(app->GetIconReward(RewardId::Diamonds), nullptr);
    EXPECT_EQ(*app->GetIconReward(RewardId::Diamonds), "reward_diamonds");
    EXPECT_EQ(app->GetIconReward(RewardId::Cash), nullptr);
}

TEST_F(ApplicationRewardsTest, BoxesDrawFromTheirOwnTableForTheHighestLevel) {
    AddCatalogue();
    // Each row has a single entry, which makes the random draw predictable: at highest level 3 the
    // prize box gives 3 and the free box 2.
    for (int highest : {2, 3}) {
        SCOPED_TRACE(highest);
        PlayerData::LastLevelUnlocked = highest;
        EXPECT_EQ(app->GetRandomItemReward(), highest);
        EXPECT_EQ(app->GetRandomItemTouchBox(), highest - 1);
    }
}

TEST_F(ApplicationRewardsTest, WithoutACatalogueBoxesHoldTheFallbackLevelAndPrizesHaveNoPicture) {
    // The level is set, yet without a table to look it up in, both boxes answer with the same
    // constant.
    PlayerData::LastLevelUnlocked = 3;
    EXPECT_EQ(app->GetRandomItemReward(), RandomReward::FallbackItemLevel);
    EXPECT_EQ(app->GetRandomItemTouchBox(), RandomReward::FallbackItemLevel);
    EXPECT_EQ(app->GetIconReward(RewardId::Diamonds), nullptr);
}

}  // namespace
}  // namespace convoy
