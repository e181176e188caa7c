/*
 * Checks the application manager component: which dialog it holds, which alerts it shows, when it
 * asks for a rating, and what happens on start, pause and a store visit. The fixture creates the
 * component on a test engine with outlets pointing at a unit table and a message recorder, and the
 * tests read the outcome from that recorder, the engine time, the stored preferences or the
 * component itself. Levels and tutorial flags are static state in PlayerData, so a test that
 * depends on them sets them first. Outlets are handed over at creation, so a test that needs
 * different ones builds a second engine and manager.
 */
#include "economy/application_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/application_language.h"
#include "core/i_dialog.h"
#include "economy/player_data.h"
#include "economy/unit.h"
#include "support/recording_messages.h"
#include "support/scoped_texts.h"
#include "support/test_engine.h"
#include "support/test_services.h"

namespace convoy {
namespace {

// Counts DisableHud only, because that is the call by which a replaced dialog learns that it has
// been closed.
class CountingDialog final : public IDialog {
  public:
    void DisableHud() override { ++disabled; }
    void EnableHud() override {}
    int disabled = 0;
};

constexpr int kHowToPlayGame = 1;

// Every alert text reads as its key; the level one fills its slot.
struct AlertTexts : testing::ScopedTexts {
    // The level text is assigned after ShowKeys, which would otherwise overwrite it with its key
    // and leave no {0} for the number to fill.
    AlertTexts() {
        ShowKeys();
        ApplicationLanguage::Text_description_require_level = "Reach level {0}!";
    }
};

class ApplicationManagerTest : public ::testing::Test {
  protected:
    // Player data is loaded before the component is created, so the manager starts from the stored
    // state.
    void SetUp() override {
        PlayerData::Load();
        ApplicationOutlets outlets;
        outlets.units = &units;
        outlets.messages = &messages;
        app = &tester.engine.createObject("ApplicationManager").addComponent<ApplicationManager>(outlets);
    }

    // Declared first, so it is constructed before the engine and destroyed after it.
    testing::TestServices services;
    testing::TestEngine tester;
    Unit units{{{0, "K"}}};
    testing::RecordingMessages messages;
    AlertTexts texts;
    ApplicationManager* app = nullptr;
};

TEST_F(ApplicationManagerTest, OpeningADialogClosesTheOneAlreadyOpen) {
    CountingDialog first;
    CountingDialog second;
    app->SetDialog(&first);
    app->SetDialog(&second);
    EXPECT_EQ(first.disabled, 1);
    EXPECT_EQ(second.disabled, 0);
    EXPECT_EQ(app->OpenDialog(), &second);
    EXPECT_TRUE(app->IsDialogEnable);
}

// The held dialog and the flag follow different rules: the flag drops whichever dialog is passed,
// while the pointer is released only when the argument is the dialog being held.
TEST_F(ApplicationManagerTest, UnSetDialogOfAnotherDialogKeepsItButClearsTheFlag) {
    CountingDialog open;
    CountingDialog other;
    app->SetDialog(&open);
    app->UnSetDialog(&other);
    EXPECT_EQ(app->OpenDialog(), &open);
    EXPECT_FALSE(app->IsDialogEnable);
    app->UnSetDialog(&open);
    EXPECT_EQ(app->OpenDialog(), nullptr);
}

// The return value is true when the player is refused, and the bound is inclusive: level 3 meets a
// requirement of 3, level 2 does not.
TEST_F(ApplicationManagerTest, LevelRequirementAlertsOnlyBelowTheLevel) {
    struct Case {
        int playerLevel;
        int required;
        bool alerted;
    };
    const Case cases[] = {{3, 3, false}, {4, 3, false}, {2, 3, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE("player level " + std::to_string(c.playerLevel));
        messages.shown.clear();
        PlayerData::Level = c.playerLevel;
        EXPECT_EQ(app->AlertLevelRequire(c.required), c.alerted);
        EXPECT_EQ(messages.shown.size(), c.alerted ? 1U : 0U);
    }
    // Reads the message of the last case, level 2 against 3, because the list is cleared before
    // each case and not after. The alerting case must therefore stay last, or at(0) would throw on
    // an empty list.
    EXPECT_EQ(messages.shown.at(0), "Reach level 3!");
}

TEST_F(ApplicationManagerTest, EachAlertShowsItsOwnText) {
    struct Case {
        // Lambdas without captures convert to a plain function pointer, so each row can name the
        // method it calls.
        void (*alert)(ApplicationManager&);
        const char* text;
    };
    const Case cases[] = {
        {[](ApplicationManager& a) { a.AlertNoAdsAvailable(); }, "<Text_description_no_more_ads>"},
        {[](ApplicationManager& a) { a.AlertNoMorePark(); }, "<Text_description_no_more_park>"},
        {[](ApplicationManager& a) { a.AlertCompletedMission(); },
         "<Text_description_mission_not_complete>"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        messages.shown.clear();
        c.alert(*app);
        EXPECT_EQ(messages.shown, std::vector<std::string>{c.text});
    }
}

TEST_F(ApplicationManagerTest, NotEnoughCurrencyNamesTheCurrencyAndIsSilentForAds) {
    using enum CurrencyEnums::CurrencyId;
    struct Case {
        CurrencyEnums::CurrencyId id;
        const char* text;
    };
    // A null text marks the currency that must stay silent; a missing video is not a balance the
    // player can be short of.
    const Case cases[] = {{Diamonds, "<Text_description_not_enough_diamonds>"},
                          {Coca, "<Text_description_not_enough_coca>"},
                          {Cash, "<Text_description_not_enough_cash>"},
                          {Lock, "<Text_description_locked>"},
                          {Ads, nullptr}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.id));
        messages.shown.clear();
        app->AlertNotEnoughCurrency(c.id);
        if (c.text == nullptr) {
            EXPECT_TRUE(messages.shown.empty());
        } else {
            EXPECT_EQ(messages.shown, std::vector<std::string>{c.text});
        }
    }
}

// Being divisible by five is not enough: 0 and -5 are too, and neither prompts, so the level must
// also be positive.
TEST_F(ApplicationManagerTest, RatePromptsAtEveryFifthLevelOnceTheFirstTutorialIsDone) {
    struct Case {
        int level;
        bool tutorialDone;
        bool prompted;
    };
    const Case cases[] = {{5, true, true},  {10, true, true},  {15, true, true}, {0, true, false},
                          {4, true, false}, {5, false, false}, {-5, true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level) + (c.tutorialDone ? ", tutorial done" : ""));
        PlayerData::SaveTutorial(kHowToPlayGame, c.tutorialDone);
        PlayerData::Level = c.level;
        PlayerData::LastLevelUnlocked = c.level;
        messages.rates = 0;
        app->CheckPlayerLevelRate();
        app->CheckUnlockLevelRate();
        // Both levels hold the same number here, so the two checks agree and a prompting level
        // counts twice.
        EXPECT_EQ(messages.rates, c.prompted ? 2 : 0);
    }
}

// With 5 and 7 only the player level is a multiple of five. The unlock check runs first, so a
// count of 0 shows that it did not look at the player level.
TEST_F(ApplicationManagerTest, EachRateCheckReadsItsOwnLevel) {
    PlayerData::SaveTutorial(kHowToPlayGame, true);
    PlayerData::Level = 5;
    PlayerData::LastLevelUnlocked = 7;
    app->CheckUnlockLevelRate();
    EXPECT_EQ(messages.rates, 0);
    app->CheckPlayerLevelRate();
    EXPECT_EQ(messages.rates, 1);
}

TEST_F(ApplicationManagerTest, PauseStampsTheLastTimeOnlineAndFreezesTime) {
    tester.engine.step(1.0 / 60);
    app->onApplicationPause(true);
    EXPECT_EQ(tester.engine.time().timeScale(), 0.0f);
    EXPECT_EQ(services.prefs.getString(PlayerData::KeyTimeOnline), "01/01/2026 10:00:00");
    // Ninety seconds pass while paused. If the return also wrote the stamp, it would read 10:01:30
    // below.
    services.clock.addUtcSeconds(90);
    app->onApplicationPause(false);
    EXPECT_EQ(tester.engine.time().timeScale(), 1.0f);
    EXPECT_EQ(services.prefs.getString(PlayerData::KeyTimeOnline), "01/01/2026 10:00:00");
}

TEST_F(ApplicationManagerTest, RemindersAreSetWhenLeavingAndTakenBackOnReturnAndAtStart) {
    // Declared before the second engine, so it outlives the callbacks that hold a reference to it.
    std::vector<std::string> calls;
    ApplicationOutlets outlets;
    outlets.units = &units;
    outlets.scheduleRetention = [&] {
        // Set after the last-online stamp is saved, as the game leaves.
        calls.push_back("schedule at " + services.prefs.getString(PlayerData::KeyTimeOnline));
    };
    outlets.cancelRetention = [&] { calls.emplace_back("cancel"); };
    testing::TestEngine other;
    auto& manager = other.engine.createObject("ApplicationManager").addComponent<ApplicationManager>(outlets);
    other.engine.step(1.0 / 60);
    manager.onApplicationPause(true);
    manager.onApplicationPause(false);
    // The first cancel comes from the manager starting, before any pause; the second comes from
    // the return.
    EXPECT_EQ(calls, (std::vector<std::string>{"cancel", "schedule at 01/01/2026 10:00:00", "cancel"}));
}

TEST_F(ApplicationManagerTest, StartConfigurationFollowsBatterySaving) {
    EXPECT_EQ(tester.engine.time().targetFrameRate(), 60);
    EXPECT_FALSE(ApplicationManager::IsGameReady);
    EXPECT_TRUE(app->IsUpdate());

    // Written before the second manager is created, since that is when the frame rate is chosen:
    // 60 without the flag, 30 with it.
    services.prefs.setInt(PlayerData::KeyIsBatteryOn, 1);
    ApplicationOutlets outlets;
    outlets.units = &units;
    testing::TestEngine other;
    other.engine.createObject("ApplicationManager").addComponent<ApplicationManager>(outlets);
    EXPECT_EQ(other.engine.time().targetFrameRate(), 30);
}

TEST_F(ApplicationManagerTest, StoreLinkGoesToThePlatform) {
    std::vector<std::string> opened;
    ApplicationOutlets outlets;
    outlets.units = &units;
    outlets.storeUrl = "https://store.example.com/convoy";
    // The view is copied into a string, so the check does not depend on how long the manager's
    // text lives.
    outlets.openUrl = [&](std::string_view url) { opened.emplace_back(url); };
    testing::TestEngine other;
    other.engine.createObject("ApplicationManager").addComponent<ApplicationManager>(outlets).OpenUrlStore();
    EXPECT_EQ(opened, std::vector<std::string>{"https://store.example.com/convoy"});
}

}  // namespace
}  // namespace convoy
