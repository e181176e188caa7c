/*
 * Exercises the panel that presents a newly unlocked vehicle and pays a reward for it. Opening
 * starts a timed reveal, and the buttons answer only once it has ended. Closing pays the plain
 * reward, while a video watched to the end pays double and closes the panel. A video's answer
 * counts only for the opening that asked for it, so the order of presses, closings and answers
 * matters.
 */
#include "board/unlock_manager.h"

#include <gtest/gtest.h>

#include "board/ui_unlock_manager.h"
#include "core/application_language.h"
#include "economy/earning_manager.h"
#include "game/level_scene.h"
#include "support/reward_panel_test.h"
#include "support/scoped_texts.h"
#include "support/wallet_balances.h"

namespace convoy {
namespace {

// Past the half-second pause and the pop of the reveal.
constexpr double kRevealed = 0.8;

class UnlockManagerTest : public testing::RewardPanelTest {
  protected:
    void SetUp() override { unlock = &AddPanel(AddUnlockPanel); }
    UIUnlockManager& Panel() { return *unlock->Panel(); }

    UnlockManager* unlock = nullptr;
};

TEST_F(UnlockManagerTest, ShowsTheVehicleWithItsBarsEarningAndReward) {
    // The texts changed below are static members that other tests in the same process would see,
    // hence the scoped object made before the first change.
    const testing::ScopedTexts texts;
    ApplicationLanguage::Text_description_lv = "Lv. {0}";
    ApplicationLanguage::Text_description_earning_each_sec = "{0}/sec";
    ApplicationLanguage::Text_label_damage = "Damage";
    unlock->UnlockItemLevel(7);
    EXPECT_TRUE(Panel().IsOpen());
    EXPECT_EQ(scene.app->OpenDialog(), unlock);
    EXPECT_EQ(Panel().Picture(), "vehicle_07");
    EXPECT_FLOAT_EQ(Panel().Parts().bar_earning->fillAmount(), 0.25f);
    EXPECT_FLOAT_EQ(Panel().Parts().bar_speed->fillAmount(), 0.5f);
    EXPECT_FLOAT_EQ(Panel().Parts().bar_damage->fillAmount(), 0.75f);
    // The level replaces {0} in the pattern, so "Lv. {0}" becomes "Lv. 7".
    EXPECT_EQ(Panel().Parts().text_level->text(), "Lv. 7");
    EXPECT_EQ(Panel().Parts().label_damage->text(), "Damage") << "every bar is named";
    // The income line's own rate text, decimals and all.
    EXPECT_EQ(Panel().Parts().text_earning->text(), EarningManager::RateText({12.5, 0}) + "/sec");
    EXPECT_EQ(Panel().Parts().text_earning->text(), "$12.5/sec");
    EXPECT_EQ(Panel().Parts().text_reward->text(), "500");
    EXPECT_TRUE(Panel().IsRunningUnlocked());
    scene.Run(kRevealed);
    EXPECT_FALSE(Panel().IsRunningUnlocked());
    EXPECT_FLOAT_EQ(Panel().Parts().picture->transform().localScale().x, UIUnlockManager::RevealScale);
}

TEST_F(UnlockManagerTest, TheButtonsShowWhenTheRevealEndsAndAnswerAtOnce) {
    unlock->UnlockItemLevel(7);
    // At 0.65 s the reveal is still running. The further 0.1 s brings it to 0.75 s, just past the
    // 0.7 s at which the buttons appear.
    scene.Run(0.65);
    // Press reports whether a button could be pressed, and a press refused here must neither close
    // the panel nor pay.
    EXPECT_FALSE(Press("unlock.close")) << "no button on screen during the reveal";
    EXPECT_TRUE(Panel().IsOpen());
    EXPECT_EQ(Coins(), 0.0);
    scene.Run(0.1);
    EXPECT_TRUE(Press("unlock.close")) << "0.7 s after opening the buttons show and answer";
    EXPECT_FALSE(Panel().IsOpen());
    EXPECT_EQ(scene.app->OpenDialog(), nullptr);
    EXPECT_EQ(Coins(), 500.0);
}

// The first two fields are the setup, whether a video is loaded and whether it is watched to the
// end. The rest is the expected outcome.
struct VideoCase {
    bool ready;
    bool watched;
    double coins;
    bool staysOpen;
    bool noAdsNotice;
    const char* why;
};
const VideoCase kVideoCases[] = {
    {true, true, 1000.0, false, false, "a watched video pays twice and closes"},
    {true, false, 0.0, true, false, "a skipped video pays nothing and keeps the panel"},
    {false, false, 0.0, true, true, "no video: the no-ads notice, the panel stays"},
};

TEST_F(UnlockManagerTest, TheDoubleRewardPaysOnlyForAWatchedVideo) {
    for (const VideoCase& c : kVideoCases) {
        SCOPED_TRACE(c.why);
        // The cases share one scene, so coins and shown messages are reset before each of them.
        testing::HoldCoins({0.0, 0});
        scene.messages.shown.clear();
        ads->rewardedLoaded = c.ready;
        unlock->UnlockItemLevel(7);
        scene.Run(kRevealed);
        PressDoubleAndAnswer("unlock.double", c.watched);
        EXPECT_EQ(Coins(), c.coins);
        EXPECT_EQ(Panel().IsOpen(), c.staysOpen);
        EXPECT_EQ(!scene.messages.shown.empty(), c.noAdsNotice);
        // The panel is closed for the next case. Whatever this close pays is cleared by HoldCoins
        // on the next turn.
        if (Panel().IsOpen()) Press("unlock.close");
    }
}

TEST_F(UnlockManagerTest, ALateWatchedAnswerPaysNeitherAClosedOpeningNorTheNextOne) {
    ads->rewardedLoaded = true;
    unlock->UnlockItemLevel(7);
    scene.Run(kRevealed);
    // The video is requested but not answered, and the panel is then closed by hand, which pays
    // the plain 500.
    Press("unlock.double");
    scene.Run(0.05);
    Press("unlock.close");
    EXPECT_EQ(Coins(), 500.0);

    unlock->UnlockItemLevel(8);
    scene.Run(kRevealed);
    ads->Answer(true);  // the video asked for at level 7
    // The panel is open again, but for level 8. Checking only that a panel is open would pay this
    // old answer.
    EXPECT_EQ(Coins(), 500.0);
    EXPECT_TRUE(Panel().IsOpen());

    Press("unlock.double");
    scene.Run(0.05);
    ads->Answer(true);
    // The 3000 is level 8's reward of 1500 paid twice, on top of the 500 from the first close.
    EXPECT_EQ(Coins(), 500.0 + 3000.0);
    EXPECT_FALSE(Panel().IsOpen());
}

TEST_F(UnlockManagerTest, ALevelWithoutADiscoveryRowPaysNothing) {
    // Level 12 has no reward row, so the panel must still open, show 0 and close normally.
    unlock->UnlockItemLevel(12);
    scene.Run(kRevealed);
    EXPECT_EQ(Panel().Parts().text_reward->text(), "0");
    Press("unlock.close");
    EXPECT_EQ(Coins(), 0.0);
    EXPECT_FALSE(Panel().IsOpen());
}

}  // namespace
}  // namespace convoy
