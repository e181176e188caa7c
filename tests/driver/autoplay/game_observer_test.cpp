/*
 * Starts the game through a host fixture and checks what the observer reports about it: whether
 * the buy button is in reach, where vehicles stand, and which button closes a panel or claims a
 * quest. Saved values are written before StartGame so that the game starts from them. After a
 * change to a prompt, quest or panel, the tests step one frame before they look again.
 */
#include "driver/autoplay/game_observer.h"

#include <gtest/gtest.h>

#include "economy/application_manager.h"
#include "economy/mission_manager_extension.h"
#include "economy/player_data.h"
#include "features/mission_manager.h"
#include "features/ui_mission_manager.h"
#include "game/game_host.h"
#include "support/game_host_fixture.h"
#include "support/test_services.h"
#include "support/wallet_balances.h"
#include "ui/ui_game_manager.h"

namespace convoy::driver::autoplay {
namespace {

// The method hides the fixture's own StartGame, so these tests all start at one frame time, the
// same 1.0 / 30 they later step with.
class GameObserverTest : public testing::GameHostFixture {
  protected:
    // At the autoplay's 30 frames a second.
    void StartGame() { GameHostFixture::StartGame(1.0 / 30); }
};

TEST_F(GameObserverTest, TheBuyButtonIsWithinReachFromExactlyItsPrice) {
    StartGame();
    const Amount price = UIGameManager::Instance()->Price();
    // Keeps the case that is one coin short above zero.
    ASSERT_GT(price.value, 1.0);
    struct Case {
        const char* why;
        double coins;
        bool canBuy;
    };
    const Case cases[] = {
        {"the exact price", price.value, true},
        {"one coin short", price.value - 1.0, false},
        {"more than enough", price.value * 2.0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // The coins are held in the unit of the price, so the comparison turns on the value alone.
        testing::HoldCoins({c.coins, price.unit});
        const GameObserver observer(*host.engine());
        EXPECT_EQ(observer.Look(0.0).canBuy, c.canBuy);
        // The policy acts on canBuy and the recorder is fed canAfford, so both must change at the
        // same price.
        EXPECT_EQ(observer.Sample(0.0).canAfford, c.canBuy);
    }
}

TEST_F(GameObserverTest, SeesTheSavedVehiclesWhereTheyStand) {
    // The key holds the column and then the row. The checks below also fix the order of the nodes,
    // column 0 before column 1.
    services.prefs.setInt("ItemStatic-0-1", 3);
    services.prefs.setInt("ItemStatic-1-0", 5);
    StartGame();
    const Situation situation = GameObserver(*host.engine()).Look(0.0);
    ASSERT_EQ(situation.nodes.size(), 2U);
    EXPECT_EQ(situation.nodes[0].cell, (Cell{0, 1}));
    EXPECT_EQ(situation.nodes[0].level, 3);
    EXPECT_EQ(situation.nodes[1].cell, (Cell{1, 0}));
    EXPECT_EQ(situation.nodes[1].level, 5);
    for (const ParkedNode& node : situation.nodes) EXPECT_FALSE(node.box);
    EXPECT_TRUE(situation.closeButton.empty()) << "no panel opens at start";
}

TEST_F(GameObserverTest, TheRatePromptIsClosedLikeAPanel) {
    SkipFirstLesson();
    services.prefs.setInt("PlayerLevel", 5);
    StartGame();
    host.application()->CheckPlayerLevelRate();
    host.step(1.0 / 30);
    EXPECT_EQ(GameObserver(*host.engine()).Look(0.0).closeButton, "rate.close");
}

TEST_F(GameObserverTest, AFinishedQuestIsClaimedThroughTheBadgeThenItsRow) {
    SkipFirstLesson();
    services.prefs.setInt("PlayerLevel", 3);
    StartGame();
    EXPECT_TRUE(GameObserver(*host.engine()).Look(0.0).claimButton.empty()) << "nothing finished";
    // Posts as many merges as the quest asks for, without needing a board to merge on.
    for (int merge = 0; merge < MissionManager::Instance()->GetQuantityTarget(MissionId::Merge); ++merge)
        MissionManagerExtension::PostMissionEvent(nullptr, MissionId::Merge);
    host.step(1.0 / 30);
    // While the panel is shut, the button to press is the badge that leads to it. Once the panel
    // is open, the claim button of the row takes its place.
    EXPECT_EQ(GameObserver(*host.engine()).Look(0.0).claimButton, "hud.missions");
    UIMissionManager::Instance()->EnableHud();
    host.step(1.0 / 30);
    const Situation open = GameObserver(*host.engine()).Look(0.0);
    EXPECT_EQ(open.claimButton, "missions.claim.0");
    EXPECT_EQ(open.closeButton, "missions.close");
    // Takes the reward directly, so the row has nothing left to claim while the panel is still
    // open.
    MissionManager::Instance()->OnGetReward(MissionId::Merge);
    host.step(1.0 / 30);
    EXPECT_TRUE(GameObserver(*host.engine()).Look(0.0).claimButton.empty())
        << "claimed: the panel closes next";
}

}  // namespace
}  // namespace convoy::driver::autoplay
