/*
 * Checks that boost seconds survive restarts, clock changes and the cap. BoostRecord keeps the
 * seconds left together with the time they were stored, and BoostTimer counts on top of it. Here a
 * timer is recounted against the current time before seconds are added or ticked off.
 */
#include "features/boost_timer.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "economy/boost_record.h"
#include "economy/player_data.h"
#include "platform/date_time.h"
#include "support/recording_preference_store.h"

namespace convoy {
namespace {

using testing::RecordingServices;

// A 480-second speed-up begun at 10:00, the game shut at once and started again at 100 and at 200
// seconds: the time away is taken off once, not again at every start.
TEST(BoostTimer, RestartsTakeTheTimeAwayOffOnce) {
    RecordingServices services;
    // This static outlives a single test, so seconds left by an earlier one must be cleared.
    PlayerData::TotalTimeSpeedUp = 0;
    BoostTimer first(BoostRecord::SpeedUp());
    first.Recount(services.clock.utcNow());
    first.Add(480);
    // 480 less 100 is 380, then 280. If a restart kept the old stamp, the second would take 200
    // from 380 and show 180.
    for (const int want : {380, 280}) {
        services.clock.addUtcSeconds(100);
        BoostTimer restarted(BoostRecord::SpeedUp());
        EXPECT_EQ(restarted.Recount(services.clock.utcNow()), want);
    }
}

TEST(BoostTimer, SecondsAndStampAreWrittenInOneBatch) {
    RecordingServices services;
    BoostTimer timer(BoostRecord::MoreCash());
    timer.Recount(services.clock.utcNow());
    // Drops the writes made by Recount, so the list holds only those of Add.
    services.prefs.events.clear();
    timer.Add(900);
    const std::vector<std::string> want{"begin", "set PlayerTotalTimeMoreCash", "set PlayerTimeMoreCash",
                                        "commit"};
    EXPECT_EQ(services.prefs.events, want);
    EXPECT_EQ(services.prefs.getInt(PlayerData::KeyTotalTimeMoreCash), 900);
}

TEST(BoostTimer, AddsUpToTheCapAndTicksToTheEnd) {
    RecordingServices services;
    PlayerData::TotalTimeSpeedUp = 0;
    BoostTimer timer(BoostRecord::SpeedUp());
    timer.Recount(services.clock.utcNow());
    timer.Add(400);
    timer.Add(150);
    EXPECT_EQ(timer.Left(), 480) << "400 + 150 stops at the cap";
    BoostTimer shortOne(BoostRecord::RewardCoins());
    shortOne.Recount(services.clock.utcNow());
    shortOne.Add(2);
    // Of 2 seconds the first tick leaves 1, the second 0. The default of -1 below tells a stored 0
    // from a missing key.
    EXPECT_FALSE(shortOne.Tick());
    EXPECT_TRUE(shortOne.Tick()) << "the second that ends it says so";
    EXPECT_EQ(services.prefs.getInt(PlayerData::KeyTotalTimeMultiRewardCoins, -1), 0);
}

TEST(BoostRecord, AClockSetBackNeitherAddsNorTakesSeconds) {
    RecordingServices services;
    const BoostRecord record = BoostRecord::SpeedUp();
    record.Store(300, services.clock.utcNow());
    services.clock.addUtcSeconds(-3600);
    // A negative time away counts as zero. Reading does not move the stamp, so the next check is
    // 100 seconds past the original one, and a year away stops at 0.
    EXPECT_EQ(record.LeftAt(services.clock.utcNow()), 300);
    services.clock.addUtcSeconds(3600 + 100);
    EXPECT_EQ(record.LeftAt(services.clock.utcNow()), 200);
    services.clock.addUtcSeconds(365.0 * 86400.0);
    EXPECT_EQ(record.LeftAt(services.clock.utcNow()), 0);
}

}  // namespace
}  // namespace convoy
