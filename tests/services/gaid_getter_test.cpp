/*
 * Checks how the desktop's advertising id is made, kept and handed out. An IdRun is one run of the
 * game, with the plugin and the getter in an engine of their own, while the stored values live in
 * the test's services and outlast it. A second run must therefore find the first one's id, and a
 * tracking limit in that store must hold back both the id and the work waiting for it.
 */
#include "services/gaid_getter.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/desktop_advertising_id.h"
#include "support/test_engine.h"
#include "support/test_services.h"

namespace convoy {
namespace {

// Lower-case 8-4-4-4-12 hex digits, version 4, variant 10xx.
bool IsVersion4Uuid(const std::string& id) {
    // An x stands for a hex digit and a v for one of 8, 9, a or b. Other characters must match as
    // they are: the hyphens, and the version digit 4 at index 14.
    constexpr std::string_view kShape = "xxxxxxxx-xxxx-4xxx-vxxx-xxxxxxxxxxxx";
    if (id.size() != kShape.size()) return false;
    for (std::size_t i = 0; i < id.size(); ++i) {
        const char c = id[i];
        // Upper-case digits do not count, so an id in capitals is rejected.
        const bool hex = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
        const bool fits = kShape[i] == 'x'   ? hex
                          : kShape[i] == 'v' ? std::string_view("89ab").find(c) != std::string_view::npos
                                             : c == kShape[i];
        if (!fits) return false;
    }
    return true;
}

using platform::DesktopAdvertisingId;

// The id getter on the desktop's plugin, in one run of the game on the test's store.
struct IdRun {
    IdRun() {
        engine.engine.createObject("Plugin").addComponent<DesktopAdvertisingId>();
        getter = &engine.engine.createObject("GAIDGetter").addComponent<GAIDGetter>();
    }
    testing::TestEngine engine;
    // Owned by the engine above and gone with the run, so tests copy the id out.
    GAIDGetter* getter = nullptr;
};

TEST(DesktopAdvertisingId, ARandomUuidKeptForTheProfile) {
    testing::TestServices services;
    const testing::LogCapture log;
    std::string first;
    {
        IdRun run;
        // No frame has been stepped: the id is there as soon as both components exist.
        ASSERT_TRUE(run.getter->isGaidSet());
        first = run.getter->gaid();
    }
    EXPECT_TRUE(IsVersion4Uuid(first)) << first;
    IdRun again;
    EXPECT_EQ(again.getter->gaid(), first) << "the next run of the same profile";
    // Rules out a constant id, which would pass the comparison between the two runs.
    EXPECT_NE(DesktopAdvertisingId::NewUuid(), first);
    EXPECT_FALSE(log.contains(first)) << "the id is never logged in full";
    EXPECT_TRUE(log.contains(platform::RedactedId(first)));
    EXPECT_EQ(platform::RedactedId(first).substr(0, 4), first.substr(0, 4));
}

TEST(DesktopAdvertisingId, LimitedTrackingGivesNoIdAndTheWorkWaits) {
    testing::TestServices services;
    const testing::LogCapture log;
    // Set before the run starts, because the getter asks for the id as it is created.
    services.prefs.setInt(DesktopAdvertisingId::KeyLimitAdTracking, 1);
    IdRun run;
    std::vector<std::string> ran;
    run.getter->ExecuteOnGaid([&](const std::string& id) { ran.push_back(id); });
    // Thirteen seconds, long enough for more than one of the five-second retries to come back
    // empty.
    for (int frame = 0; frame < 130; ++frame) run.engine.engine.step(0.1);
    EXPECT_FALSE(run.getter->isGaidSet());
    EXPECT_TRUE(ran.empty());
    EXPECT_FALSE(services.prefs.hasKey(DesktopAdvertisingId::KeyId))
        << "no id is made while tracking is limited";
    EXPECT_TRUE(log.contains("Retry in 5 seconds..."));

    services.prefs.setInt(DesktopAdvertisingId::KeyLimitAdTracking, 0);
    // Six seconds cover a whole retry wait wherever the getter stands in it. The work queued above
    // is not queued again, yet must run exactly once.
    for (int frame = 0; frame < 60; ++frame) run.engine.engine.step(0.1);
    ASSERT_TRUE(run.getter->isGaidSet()) << "asked again until an id comes";
    EXPECT_EQ(ran, std::vector<std::string>{run.getter->gaid()});
}

}  // namespace
}  // namespace convoy
