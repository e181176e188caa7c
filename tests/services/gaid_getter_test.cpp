#include "services/gaid_getter.h"

#include <gtest/gtest.h>

#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "platform/desktop_advertising_id.h"
#include "support/test_engine.h"
#include "support/test_services.h"

namespace convoy {
namespace {

using platform::DesktopAdvertisingId;

// The id getter on the desktop's plugin, in one run of the game on the test's store.
struct IdRun {
    IdRun() {
        engine.engine.createObject("Plugin").addComponent<DesktopAdvertisingId>();
        getter = &engine.engine.createObject("GAIDGetter").addComponent<GAIDGetter>();
    }
    testing::TestEngine engine;
    GAIDGetter* getter = nullptr;
};

TEST(DesktopAdvertisingId, ARandomUuidKeptForTheProfile) {
    testing::TestServices services;
    const testing::LogCapture log;
    std::string first;
    {
        IdRun run;
        ASSERT_TRUE(run.getter->isGaidSet());
        first = run.getter->gaid();
    }
    EXPECT_TRUE(std::regex_match(
        first, std::regex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}")))
        << first;
    IdRun again;
    EXPECT_EQ(again.getter->gaid(), first) << "the next run of the same profile";
    EXPECT_NE(DesktopAdvertisingId::NewUuid(), first);
    EXPECT_FALSE(log.contains(first)) << "the id is never logged in full";
    EXPECT_TRUE(log.contains(platform::RedactedId(first)));
    EXPECT_EQ(platform::RedactedId(first).substr(0, 4), first.substr(0, 4));
}

TEST(DesktopAdvertisingId, LimitedTrackingGivesNoIdAndTheWorkWaits) {
    testing::TestServices services;
    const testing::LogCapture log;
    services.prefs.setInt(DesktopAdvertisingId::KeyLimitAdTracking, 1);
    IdRun run;
    std::vector<std::string> ran;
    run.getter->ExecuteOnGaid([&](const std::string& id) { ran.push_back(id); });
    for (int frame = 0; frame < 130; ++frame) run.engine.engine.step(0.1);
    EXPECT_FALSE(run.getter->isGaidSet());
    EXPECT_TRUE(ran.empty());
    EXPECT_FALSE(services.prefs.hasKey(DesktopAdvertisingId::KeyId))
        << "no id is made while tracking is limited";
    EXPECT_TRUE(log.contains("Retry in 5 seconds..."));

    services.prefs.setInt(DesktopAdvertisingId::KeyLimitAdTracking, 0);
    for (int frame = 0; frame < 60; ++frame) run.engine.engine.step(0.1);
    ASSERT_TRUE(run.getter->isGaidSet()) << "asked again until an id comes";
    EXPECT_EQ(ran, std::vector<std::string>{run.getter->gaid()});
}

}  // namespace
}  // namespace convoy
