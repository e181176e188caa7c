/*
 * Plays the rate-us flow from the experiment draw to the final answer inside a test engine. The
 * fixture's build creates the remote values, the dialogs, the analytics logger and the controller.
 * A test then sets remote values, moves time with step, reports events through OpinionDialogShow
 * and presses buttons on the recorded dialogs. Results are read from the dialogs shown, the stored
 * preferences and the analytics names. Remote rules have to be in place, and frames have to pass,
 * before a call can open a dialog.
 */
#include "services/rate_us_popup_controller.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/analytics_sdk.h"
#include "services/firebase_logger.h"
#include "services/firebase_remote_config_controller.h"
#include "services/mobile_native_popups_controller.h"
#include "support/native_dialog_scene.h"
#include "support/test_engine.h"
#include "support/test_services.h"

namespace convoy {
namespace {

using Rate = RateUsPopupController;

// Keeps event names in order and drops the parameters. The name arrives as a view, so it is copied
// into an owned string that outlives the call.
class EventNames final : public platform::AnalyticsSdk {
  public:
    bool ready() const override { return true; }
    void logEvent(std::string_view name, const platform::AnalyticsParameters& /*parameters*/) override {
        names.emplace_back(name);
    }
    std::vector<std::string> names;
};

// The share defaults to 0, which keeps every normal install out until a test raises it. The other
// two have no default, so the reader's own fallback counts until a value is set.
RemoteKeyTable RateKeys() {
    return RemoteKeyTable({{"rate_dialog_show_percentage", RemoteType::Int, "0", 0.0, 100.0},
                           {"rate_dialog_matches_required", RemoteType::Int, {}, 0.0, 1000.0},
                           {"rate_dialog_delay", RemoteType::Int, {}, 0.0, 86400.0}});
}

// The flow with its dialogs, remote values set as if fetched, and the analytics it sends.
class RateUsTest : public ::testing::Test {
  protected:
    void build(RateUsSettings settings = {}) {
        RemoteConfigSettings remote;
        remote.keys = RateKeys();
        engine().createObject("Remote").addComponent<FirebaseRemoteConfigController>(remote);
        engine().createObject("Plugin").addComponent<testing::RecordingDialogPlugin>();
        engine().createObject("Popups").addComponent<MobileNativePopupsController>("https://store/app");
        auto& logger = engine().createObject("Logger").addComponent<FirebaseLogger>();
        // No consent is given anywhere in this scene, so the logger is told to do without it. The
        // expected event lists depend on names getting through.
        logger.isIgnoreConsent = true;
        engine().createObject("Rate").addComponent<Rate>(settings);
        step(0.1);
    }
    platform::Engine& engine() { return tester_.engine; }
    Rate& rate() { return *Rate::Instance(); }
    testing::RecordingDialogPlugin& dialogs() {
        return *engine().findObjectOfType<testing::RecordingDialogPlugin>();
    }
    void remote(const char* key, const char* value) {
        FirebaseRemoteConfigController::Instance()->SetFetchedValue(key, value);
    }
    // Game frames and the wall clock move together.
    void step(double seconds) {
        // The small slack absorbs rounding in the repeated 0.05 sums, which could otherwise add a
        // frame: step(0.1) is two frames. The clock moves first, so a frame already sees its new
        // time.
        for (double done = 0.0; done < seconds - 1e-9; done += 0.05) {
            services_.clock.advance(0.05);
            engine().step(0.05);
        }
    }
    // Remote rules that let every install take part at once. The delay comes first: the first values in
    // set the time of the first chance.
    void openRules(const char* matches = "1") {
        remote("rate_dialog_delay", "0");
        remote("rate_dialog_show_percentage", "100");
        remote("rate_dialog_matches_required", matches);
        step(1.1);
    }

    // Members are destroyed in reverse order, so the engine and its components go before the
    // analytics scope, and the scope before the events_ it refers to.
    testing::TestServices services_;
    testing::LogCapture quiet_;
    EventNames events_;
    platform::AnalyticsServiceScope analytics_{events_};
    testing::TestEngine tester_;
};

TEST_F(RateUsTest, TheRemoteShareDecidesWhoTakesPartAndTheDrawIsKept) {
    build();
    EXPECT_FALSE(rate()._isEnabledByExperiment()) << "share 0: no install, debug mode being off";
    // The fallback of -1 lies outside 1 to 99, so a draw that was not stored fails the range
    // check.
    const int percent = services_.prefs.getInt(Rate::USER_RATEUS_POPUP_PERCENT_KEY, -1);
    EXPECT_GE(percent, 1);
    EXPECT_LE(percent, 99);
    remote("rate_dialog_show_percentage", "100");
    EXPECT_TRUE(rate()._isEnabledByExperiment());
    // The draw takes part when it is at most the share. With a draw of 40, a share of 39 leaves it
    // out and 40 lets it in.
    remote("rate_dialog_show_percentage", std::to_string(percent - 1).c_str());
    EXPECT_FALSE(rate()._isEnabledByExperiment());
    remote("rate_dialog_show_percentage", std::to_string(percent).c_str());
    EXPECT_TRUE(rate()._isEnabledByExperiment());
    EXPECT_EQ(rate()._userRateUsPercent(), percent) << "drawn once per install";
}

TEST_F(RateUsTest, ADebugInstallTakesPartWithoutStoringADraw) {
    RateUsSettings debug;
    debug._isDebug = true;
    build(debug);
    EXPECT_TRUE(rate()._isEnabledByExperiment());
    EXPECT_FALSE(services_.prefs.hasKey(Rate::USER_RATEUS_POPUP_PERCENT_KEY));
}

TEST_F(RateUsTest, TheDialogWaitsForItsEventsAndCountsAgainAfterOpening) {
    build();
    openRules("3");
    rate().OpinionDialogShow(true, 0.0);
    rate().OpinionDialogShow(true, 0.0);
    EXPECT_TRUE(dialogs().shown.empty());
    // With three events required, the first two calls only count and the third opens the dialog
    // and sets the counter back to 0.
    rate().OpinionDialogShow(true, 0.0);
    ASSERT_EQ(dialogs().shown.size(), 1U);
    EXPECT_EQ(dialogs().lastMessage(), "Do you like the game?");
    EXPECT_EQ(rate().eventsCounter(), 0);
    EXPECT_EQ(events_.names, std::vector<std::string>{"ask_opinion_dialog_show"});
}

TEST_F(RateUsTest, YesLeadsToTheRateDialogAndRatingEndsTheFlow) {
    build();
    openRules();
    rate().OpinionDialogShow(true, 0.0);
    dialogs().press(1);  // "Yes"
    step(0.5);
    ASSERT_EQ(dialogs().shown.size(), 2U);
    EXPECT_EQ(dialogs().lastTitle(), "Rate Us!");
    EXPECT_EQ(dialogs().shown.back().rateLink, "https://store/app");
    dialogs().press(0);  // rate
    EXPECT_TRUE(rate().isAlreadyRated());
    // Share 100, delay 0 and one required event would all allow another dialog here, so only the
    // stored rating can hold it back.
    step(1.0);
    rate().OpinionDialogShow(true, 0.0);
    EXPECT_EQ(dialogs().shown.size(), 2U) << "a rated install is never asked again";
    EXPECT_EQ(events_.names,
              (std::vector<std::string>{"ask_opinion_dialog_show", "ask_opinion_dialog_yes_press",
                                        "rate_dialog_show", "rate_dialog_yes_press"}));
}

TEST_F(RateUsTest, LaterWaitsTheDelayAndNoInEitherDialogEndsTheFlow) {
    build();
    openRules();
    rate().OpinionDialogShow(true, 0.0);
    dialogs().press(1);
    step(0.5);
    // The delay is raised before the press, so the wait that "Later" starts is 60 seconds: 30 is
    // too early, 30 + 31 = 61 is enough.
    remote("rate_dialog_delay", "60");
    dialogs().press(2);  // "Later"
    step(30.0);
    rate().OpinionDialogShow(true, 0.0);
    EXPECT_EQ(dialogs().shown.size(), 2U) << "within the delay";
    step(31.0);
    rate().OpinionDialogShow(true, 0.0);
    ASSERT_EQ(dialogs().shown.size(), 3U) << "after the delay the flow asks again";

    dialogs().press(0);  // "No" to the opinion dialog
    EXPECT_TRUE(rate()._isUserSayNo());
    step(120.0);
    rate().OpinionDialogShow(true, 0.0);
    EXPECT_EQ(dialogs().shown.size(), 3U);

    // Clearing the stored refusal reopens the flow, so the other "No" can be tried. Button 1 means
    // "Yes" in the opinion dialog but "No" in the rate dialog.
    services_.prefs.setInt(Rate::USER_SAY_NO_KEY, 0);
    step(120.0);
    rate().OpinionDialogShow(true, 0.0);
    dialogs().press(1);
    step(0.5);
    dialogs().press(1);  // "No" to the rate dialog
    EXPECT_TRUE(rate()._isUserSayNo());
}

TEST_F(RateUsTest, TheStartTriggerAsksOnceAfterTwoSecondsOfRealTime) {
    RateUsSettings settings;
    settings._isTriggerOnStart = true;
    settings._secondsToNextShowing = 0;
    build(settings);
    remote("rate_dialog_show_percentage", "100");
    // The 0.1 seconds from build count too: 1.5 in all is short of two seconds, and the next step
    // brings it to 2.5. Nothing calls OpinionDialogShow here.
    step(1.4);
    EXPECT_TRUE(dialogs().shown.empty());
    step(1.0);
    EXPECT_EQ(dialogs().shown.size(), 1U);
}

}  // namespace
}  // namespace convoy
