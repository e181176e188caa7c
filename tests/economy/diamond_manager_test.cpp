/*
 * Checks the free diamond offer, which stays locked for 120 seconds after it was taken. The wait
 * is worked out from a stamp in player data and the UTC clock, and while the panel is open the
 * manager also counts it down. The tests take the offer, move the clock, then refresh, open the
 * panel, resume from a pause or restart the game. Moving the clock alone does not change the
 * manager's answer until one of these recounts it.
 */
#include "economy/diamond_manager.h"

#include <gtest/gtest.h>

#include <string>

#include "core/play_journal.h"
#include "economy/application_manager.h"
#include "economy/helper.h"
#include "economy/player_data.h"
#include "economy/unit.h"
#include "game/game_host.h"
#include "platform/application_events.h"
#include "support/test_engine.h"
#include "support/test_services.h"

namespace convoy {
namespace {

class RecordingDiamondPanel final : public IDiamondPanel {
  public:
    void EnableHud() override { open = true; }
    void DisableHud() override { open = false; }
    void UpdateTime(std::string_view shown) override { time = shown; }
    void UpdateState(bool is_unlocked) override { unlocked = is_unlocked; }

    bool open = false;
    std::string time;
    bool unlocked = false;
};

// The free offer was taken now.
void TakeOffer() {
    // The save takes no value of its own, so the string has to be set first.
    PlayerData::_LastTimeWatchAdsForFreeDiamonds = Helper::GetUtcTimeString();
    PlayerData::SaveLastTimeWatchAdsForFreeDiamonds();
}

class DiamondManagerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        PlayerData::Load();
        ApplicationOutlets outlets;
        outlets.units = &units;
        app = &tester.engine.createObject("ApplicationManager").addComponent<ApplicationManager>(outlets);
        diamonds = &tester.engine.createObject("DiamondManager").addComponent<DiamondManager>();
        diamonds->SetPanel(&panel);
    }

    // Game time and the wall clock move together, a tenth of a second at a time.
    void Play(double seconds) {
        // The small limit keeps a rounding remainder from adding a step. A length that is no
        // multiple of 0.1 is rounded up: Play(3.05) runs 31 steps, or 3.1 seconds.
        for (double left = seconds; left > 1e-9; left -= 0.1) {
            services.clock.advance(0.1);
            tester.engine.step(0.1);
        }
    }

    testing::TestServices services;
    testing::TestEngine tester;
    Unit units{{{0, "K"}}};
    RecordingDiamondPanel panel;
    ApplicationManager* app = nullptr;
    DiamondManager* diamonds = nullptr;
};

TEST_F(DiamondManagerTest, TheOfferReturnsTwoMinutesAfterItWasTaken) {
    struct Case {
        double secondsSince;
        bool available;
        int waiting;
        const char* shown;
    };
    // The wait drops fractions: at 119.5 seconds half a second is left, which reads as 0 while the
    // offer is still locked. A wait of 0 therefore does not by itself mean available.
    const Case cases[] = {
        {0.0, false, 120, "02:00"}, {30.0, false, 90, "01:30"}, {119.5, false, 0, "00:00"},
        {120.0, true, 0, "00:00"},  {3600.0, true, 0, "00:00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.secondsSince) + " s after");
        // Each case stamps at the present clock, so time added by earlier cases does not count.
        TakeOffer();
        services.clock.addUtcSeconds(c.secondsSince);
        diamonds->RefreshTime();
        EXPECT_EQ(diamonds->IsOfferAvailable(), c.available);
        EXPECT_EQ(diamonds->TimeForWaiting(), c.waiting);
        EXPECT_EQ(panel.time, c.shown);
        EXPECT_EQ(panel.unlocked, c.available);
    }
}

TEST_F(DiamondManagerTest, ANewPlayerCanTakeTheOfferAtOnce) { EXPECT_TRUE(diamonds->IsOfferAvailable()); }

TEST_F(DiamondManagerTest, TheWaitCountsDownOnlyWhileThePanelIsOpen) {
    TakeOffer();
    services.clock.addUtcSeconds(60.0);
    diamonds->EnableHud();
    EXPECT_TRUE(panel.open);
    EXPECT_EQ(app->OpenDialog(), diamonds);
    Play(3.05);
    // 60 seconds were left on opening, and the 3.1 played take off three whole ones.
    EXPECT_EQ(diamonds->TimeForWaiting(), 57);
    EXPECT_EQ(panel.time, "00:57");

    diamonds->DisableHud();
    EXPECT_FALSE(panel.open);
    EXPECT_FALSE(app->IsDialogEnable);
    // While closed the manager keeps its last count, so 57 is no longer the true time left.
    Play(5.0);
    EXPECT_EQ(diamonds->TimeForWaiting(), 57);
}

TEST_F(DiamondManagerTest, TheCountdownUnlocksTheOfferWhenItRunsOut) {
    TakeOffer();
    services.clock.addUtcSeconds(117.0);
    diamonds->EnableHud();
    // Three seconds remain at 117. After 2.1 the offer must still be locked; the next 1.0 brings
    // the total to 3.1 and runs it out without a call to RefreshTime.
    Play(2.05);
    EXPECT_FALSE(diamonds->IsOfferAvailable());
    Play(1.0);
    EXPECT_TRUE(diamonds->IsOfferAvailable());
    EXPECT_TRUE(panel.unlocked);
}

TEST_F(DiamondManagerTest, ComingBackFromThePauseRecountsFromTheStamp) {
    TakeOffer();
    diamonds->RefreshTime();
    platform::NotifyApplicationPause(tester.engine, true);
    services.clock.addUtcSeconds(150.0);
    // More than 120 seconds have passed, yet the old answer stands until the resume notice.
    EXPECT_FALSE(diamonds->IsOfferAvailable());
    platform::NotifyApplicationPause(tester.engine, false);
    EXPECT_TRUE(diamonds->IsOfferAvailable());
}

TEST(DiamondManagerAcrossRestarts, TheCooldownFollowsTheStoredStamp) {
    testing::TestServices services;
    PlayJournal journal;
    GameHost host(services.prefs, services.clock, 1, journal);
    // The frame limit makes a load that never finishes fail the assertion below instead of hanging
    // the test.
    auto startGame = [&] {
        host.start();
        for (int frame = 0; frame < 600 && !host.isReady(); ++frame) {
            services.clock.advance(1.0 / 60);
            host.step(1.0 / 60);
        }
        ASSERT_TRUE(host.isReady());
    };
    startGame();
    TakeOffer();
    host.quit();

    services.clock.addUtcSeconds(100.0);
    startGame();
    ASSERT_NE(DiamondManager::Instance(), nullptr);
    EXPECT_FALSE(DiamondManager::Instance()->IsOfferAvailable());
    // 100 seconds away leave 20 of the 120, and loading uses up part of those, so a change in its
    // length shifts this number.
    EXPECT_EQ(DiamondManager::Instance()->TimeForWaiting(), 18);  // the loading screen ran the clock on
    host.quit();

    services.clock.addUtcSeconds(20.0);
    startGame();
    EXPECT_TRUE(DiamondManager::Instance()->IsOfferAvailable());
    host.quit();
}

}  // namespace
}  // namespace convoy
