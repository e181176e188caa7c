/*
 * Takes the level-up panel through opening, animation, payment and closing. Init opens it for a
 * level and allows one payment; closing pays the single reward, and a watched video pays double.
 * Payments land over time, so the tests run the scene for a while before they read the wallet. The
 * panel also shares the application's single place for an open dialog and has to wait when another
 * holds it.
 */
#include "features/level_player_manager.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "core/i_dialog.h"
#include "game/level_scene.h"
#include "support/reward_panel_test.h"
#include "support/wallet_balances.h"

namespace convoy {
namespace {

// Board pop, level pop and the turn.
constexpr double kAnimated = 2.2;
// Every diamond and coin of the reward has landed.
constexpr double kLanded = 2.5;

// Does nothing when shown or hidden; it only occupies the place of the open dialog.
class OtherDialog final : public IDialog {
  public:
    void DisableHud() override {}
    void EnableHud() override {}
};

class LevelPlayerManagerTest : public testing::RewardPanelTest {
  protected:
    void SetUp() override { panel = &AddPanel(AddLevelUpPanel); }

    LevelPlayerManager* panel = nullptr;
};

TEST_F(LevelPlayerManagerTest, ALevelUpOpensThePanelOnTheNewLevelAtItsOwnSize) {
    PlayerData::Exp = 8;
    // Goes through the experience effect instead of calling Init, so the path from gained
    // experience to the opened panel is covered too.
    scene.effects->SetExp(2);
    EXPECT_TRUE(panel->IsOpen());
    EXPECT_EQ(scene.app->OpenDialog(), panel);
    EXPECT_EQ(panel->Parts().text_diamond_reward->text(), "5");
    // From the first frame on, the panel names the level reached and never blows it up past its star.
    const platform::SceneObject& level = panel->Parts().text_level->sceneObject();
    float largest = 0.0f;
    for (double at = 0.0; at < kAnimated; at += 1.0 / 60.0) {
        // Checked before each step, so the state right after opening counts as well. The limit of
        // 1.2 below leaves room for a small overshoot before the size settles at 1.
        EXPECT_EQ(panel->Parts().text_level->text(), "2");
        largest = std::max(largest, level.transform().localScale().x);
        scene.Run(1.0 / 60.0);
    }
    EXPECT_LE(largest, 1.2f);
    EXPECT_FALSE(panel->IsAnimationLevel());
    EXPECT_FLOAT_EQ(level.transform().localScale().x, 1.0f);
}

TEST_F(LevelPlayerManagerTest, TheButtonsTakeTapsAsSoonAsTheyAreDrawnAndPayTheRowOnce) {
    panel->Init(2);
    // Far short of the 2.2 seconds of animation, so the press lands in the middle of it.
    scene.Run(0.1);
    EXPECT_TRUE(Press("levelup.close")) << "the buttons pop in with the board";
    EXPECT_FALSE(panel->IsOpen());
    EXPECT_FALSE(panel->IsAnimationLevel()) << "closing skips the rest of the show";
    EXPECT_EQ(scene.app->OpenDialog(), nullptr);
    // Closing has already paid, so this call must add nothing: the balances stay at 5 and 100, not
    // 10 and 200.
    panel->OnGetReward(1);  // a second payment for the same opening
    scene.Run(kLanded);
    EXPECT_EQ(Wallet::Diamonds(), 5);
    EXPECT_NEAR(Coins(), 100.0, 1e-9);
    EXPECT_EQ(scene.StoredInt(PlayerData::KeyDiamonds), 5);

    panel->Init(3);
    EXPECT_TRUE(panel->IsOpen()) << "the next level-up opens the panel again";
}

struct VideoCase {
    bool ready;
    bool watched;
    int diamonds;
    double coins;
    bool staysOpen;
    const char* why;
};
// Level 3 gives 25 diamonds and 2500 coins, so doubled it gives 50 and 5000.
const VideoCase kVideoCases[] = {
    {true, true, 50, 5000.0, false, "a watched video pays twice the coins and the diamonds"},
    {true, false, 0, 0.0, true, "a skipped video pays nothing"},
    {false, false, 0, 0.0, true, "no video: the no-ads notice instead"},
};

TEST_F(LevelPlayerManagerTest, TheDoubleRewardPaysTwiceOnlyForAWatchedVideo) {
    for (const VideoCase& c : kVideoCases) {
        SCOPED_TRACE(c.why);
        // The cases share one panel and one wallet, so balances and notices start afresh each
        // time.
        testing::HoldDiamonds(0);
        testing::HoldCoins({0.0, 0});
        scene.messages.shown.clear();
        ads->rewardedLoaded = c.ready;
        panel->Init(3);
        scene.Run(kAnimated);
        PressDoubleAndAnswer("levelup.double", c.watched);
        scene.Run(kLanded);
        EXPECT_EQ(Wallet::Diamonds(), c.diamonds);
        EXPECT_NEAR(Coins(), c.coins, 1e-9);
        EXPECT_EQ(panel->IsOpen(), c.staysOpen);
        EXPECT_EQ(scene.messages.shown.empty(), c.ready);
        // Closing pays the single reward. It has to land before the next case sets the balances to
        // zero, or it would be counted there.
        if (panel->IsOpen()) Press("levelup.close");
        scene.Run(kLanded);
    }
}

TEST_F(LevelPlayerManagerTest, ALevelBeyondTheRewardTableUsesItsLastRow) {
    panel->InitReward(9);
    EXPECT_EQ(panel->Parts().text_diamond_reward->text(), "25");
}

TEST_F(LevelPlayerManagerTest, ALevelUpDuringTheAnimationOpensNoSecondPanel) {
    panel->Init(2);
    scene.Run(0.5);
    // Ignored while the panel is open: the label stays at 2, and closing pays the 5 diamonds of
    // level 2, not the 25 of level 3.
    panel->Init(3);
    scene.Run(kAnimated);
    EXPECT_EQ(panel->Parts().text_level->text(), "2");
    Press("levelup.close");
    scene.Run(kLanded);
    EXPECT_EQ(Wallet::Diamonds(), 5);
}

TEST_F(LevelPlayerManagerTest, ThePanelWaitsUntilTheOpenDialogCloses) {
    OtherDialog other;
    scene.app->SetDialog(&other);
    panel->Init(2);
    scene.Run(0.5);
    EXPECT_FALSE(panel->IsOpen());
    // The earlier Init was held back, not lost, so the panel opens within a few frames without a
    // second call. Removing the dialog also matters because it is a local object that ends with
    // this test.
    scene.app->UnSetDialog(&other);
    scene.Run(0.05);
    EXPECT_TRUE(panel->IsOpen());
}

}  // namespace
}  // namespace convoy
