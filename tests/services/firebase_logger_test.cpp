/*
 * Checks the two gates an analytics event must pass on its way to the SDK: the player's consent
 * and a channel that is ready. Events logged while a gate is closed wait in a bounded queue that
 * later empties one a frame, and a refusal throws them away. The fixture joins a recording SDK, a
 * scripted consent plugin, the consent component and the logger: log() feeds the logger, answer()
 * plays the player, and frames() gives the queue time to drain.
 */
#include "services/firebase_logger.h"

#include <gtest/gtest.h>

#include "support/consent_scene.h"
#include "support/test_services.h"

namespace convoy {
namespace {

// Keeps the event names in order of arrival and ignores the parameters. Tests clear isReady to
// close the channel gate.
class RecordingSdk final : public platform::AnalyticsSdk {
  public:
    bool ready() const override { return isReady; }
    void logEvent(std::string_view name, const platform::AnalyticsParameters& /*parameters*/) override {
        events.emplace_back(name);
    }

    bool isReady = true;
    std::vector<std::string> events;
};

class FirebaseLoggerTest : public ::testing::Test {
  protected:
    void SetUp() override { frames(10); }  // the consent component has asked the plugin

    // Looks up the current instance instead of using logger_, because one test destroys that
    // logger and creates another.
    FirebaseLogger& logger() { return *FirebaseLogger::Instance(); }
    void frames(int count) {
        for (int i = 0; i < count; ++i) tester_.engine.step(1.0 / 60.0);
    }
    void log(std::initializer_list<const char*> names) {
        for (const char* name : names) logger().LogEvent(name, {});
    }
    void answer(bool yes) {
        plugin_.answer(platform::ConsentPlugin::SubmitAnalytics, yes ? "true" : "false");
    }

    testing::TestServices services_;
    testing::LogCapture quiet_;
    // Members are built from top to bottom and destroyed in reverse, so the SDK is installed
    // before the engine and its components exist and is still there when they go.
    RecordingSdk sdk_;
    platform::AnalyticsServiceScope installed_{sdk_};
    testing::TestEngine tester_;
    testing::ScriptedConsentPlugin& plugin_ =
        tester_.engine.createObject("Plugin").addComponent<testing::ScriptedConsentPlugin>();
    GDPRConsent& consent_ = tester_.engine.createObject("GDPRConsent").addComponent<GDPRConsent>();
    FirebaseLogger& logger_ = tester_.engine.createObject("FirebaseLogger").addComponent<FirebaseLogger>();
};

TEST_F(FirebaseLoggerTest, NothingLeavesBeforeConsentThenOnePerFrameInOrder) {
    log({"e1", "e2", "e3", "e4", "e5"});
    frames(30);
    EXPECT_TRUE(sdk_.events.empty());
    EXPECT_EQ(logger().queued(), 5U);

    answer(true);
    // Stops on the frame that brings the first event, however many of the five the answer needs,
    // so the counts after it are exact.
    for (int frame = 0; frame < 5 && sdk_.events.empty(); ++frame) frames(1);
    EXPECT_EQ(sdk_.events.size(), 1U);
    frames(1);
    EXPECT_EQ(sdk_.events.size(), 2U) << "one a frame";
    // By now e1 and e2 have gone and e3 to e5 still wait. The new event is sent inside the call,
    // which puts it third in the final order.
    log({"late"});
    EXPECT_EQ(sdk_.events.back(), "late") << "with both gates open an event overtakes the queue";
    frames(5);
    EXPECT_EQ(sdk_.events, (std::vector<std::string>{"e1", "e2", "late", "e3", "e4", "e5"}));
    EXPECT_EQ(logger().sent(), 6U);
    EXPECT_EQ(logger().queued(), 0U);
}

TEST_F(FirebaseLoggerTest, ARefusalDropsTheQueueAndWhatFollows) {
    log({"e1", "e2"});
    answer(false);
    EXPECT_EQ(logger().queued(), 0U);
    // Refused events are not kept for later: the yes below must not bring this one back.
    log({"while_refused"});
    frames(10);
    answer(true);
    log({"after_yes"});
    frames(5);
    EXPECT_EQ(sdk_.events, (std::vector<std::string>{"after_yes"}));
}

TEST_F(FirebaseLoggerTest, TheQueueKeepsTheNewestThousand) {
    // Five more than the queue holds, so e0 to e4 are pushed out and e5 is the oldest left.
    for (int i = 0; i < 1005; ++i) logger().LogEvent("e" + std::to_string(i), {});
    EXPECT_EQ(logger().queued(), FirebaseLogger::MaxQueued);
    EXPECT_TRUE(quiet_.contains("queue full"));
    answer(true);
    frames(2);
    ASSERT_FALSE(sdk_.events.empty());
    EXPECT_EQ(sdk_.events.front(), "e5");
}

TEST_F(FirebaseLoggerTest, WaitsForTheChannelToBeReady) {
    sdk_.isReady = false;
    // Consent alone is not enough: the events logged next queue up as they do before an answer,
    // and leave in order once the channel is ready.
    answer(true);
    log({"e1", "e2"});
    frames(10);
    EXPECT_TRUE(sdk_.events.empty());
    sdk_.isReady = true;
    frames(5);
    EXPECT_EQ(sdk_.events, (std::vector<std::string>{"e1", "e2"}));
}

TEST_F(FirebaseLoggerTest, AServiceStartedAfterTheAnswerReadsIt) {
    answer(true);
    logger_.sceneObject().destroy();
    // Lets the destruction take effect before a successor is created. From here on logger_ must
    // not be used.
    frames(1);
    tester_.engine.createObject("LateLogger").addComponent<FirebaseLogger>();
    frames(1);
    // This logger did not exist when the answer came, so it must have read the stored consent. No
    // frame follows, which means the event went straight out.
    log({"now"});
    EXPECT_EQ(sdk_.events, (std::vector<std::string>{"now"}));
}

TEST_F(FirebaseLoggerTest, CustomStatsCarryTheItemIdTheGameIdAndTheEntries) {
    answer(true);
    struct Capture final : platform::AnalyticsSdk {
        bool ready() const override { return true; }
        void logEvent(std::string_view /*name*/, const platform::AnalyticsParameters& parameters) override {
            seen = parameters;
        }
        platform::AnalyticsParameters seen;
    } capture;
    // Replaces the fixture's SDK for the rest of this test. It is declared after `capture`, so it
    // is uninstalled before `capture` is destroyed.
    const platform::AnalyticsServiceScope installed(capture);
    logger().SubmitCustomStats({{"version", "42"}}, "update_dialog_show");
    ASSERT_EQ(capture.seen.size(), 3U);
    // The order is fixed: the item id, here 0, then the game id, then the caller's entries.
    EXPECT_EQ(capture.seen[0].first, "item_id");
    EXPECT_EQ(std::get<std::int64_t>(capture.seen[0].second), 0);
    EXPECT_EQ(std::get<std::string>(capture.seen[1].second), FirebaseLogger::GameId());
    EXPECT_EQ(capture.seen[2],
              (std::pair<std::string, platform::AnalyticsValue>{"version", std::string("42")}));
}

}  // namespace
}  // namespace convoy
