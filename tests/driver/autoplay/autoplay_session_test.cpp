#include "driver/autoplay/autoplay_session.h"

#include <gtest/gtest.h>

#include "platform/preference_store.h"

namespace convoy::driver::autoplay {
namespace {

AutoplayOptions Seconds(double seconds) {
    AutoplayOptions options;
    options.hours = seconds / 3600.0;
    return options;
}

TEST(AutoplaySession, MergesASavedPairThroughTheBoardsTouches) {
    platform::MemoryPreferenceStore store;
    // A saved board with two level-3 vehicles, one in the front row and one behind it.
    store.setInt("ItemStatic-0-0", 3);
    store.setInt("ItemStatic-0-1", 3);
    // Past the first lesson, whose messages would hold the pair back.
    store.setInt("TutorialId-1", 1);
    // Over before the first free box: the saved pair is all there is to merge.
    AutoplaySession session(store, platform::UtcTime{}, Seconds(5.0));
    ASSERT_TRUE(session.Run());
    const auto& vehicles = session.Recorder().VehicleLevels();
    ASSERT_FALSE(vehicles.empty());
    EXPECT_EQ(vehicles.back().level, 4);
    // The pair merged behind the front row, and the new vehicle then went forward into the gap the merge
    // left there; its old cell may have been bought into since.
    EXPECT_EQ(store.getInt("ItemStatic-0-0", -1), 4);
    EXPECT_NE(store.getInt("ItemStatic-0-1", -1), 3);
}

TEST(AutoplaySession, PlaysTheAskedTimeAtTheGamesFrameRate) {
    struct Case {
        const char* why;
        bool batterySaving;
        long framesPerSecond;
    };
    const Case cases[] = {{"the normal rate", false, 60}, {"battery saving", true, 30}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        platform::MemoryPreferenceStore store;
        store.setInt("IsBatteryOn", c.batterySaving ? 1 : 0);
        const AutoplayOptions options = Seconds(120.0);
        AutoplaySession session(store, platform::UtcTime{}, options);
        ASSERT_TRUE(session.Run());
        EXPECT_DOUBLE_EQ(session.Recorder().Seconds(), 120.0);
        // The frames played, and the few the game took to start.
        EXPECT_GE(session.Frames(), 120L * c.framesPerSecond);
        EXPECT_LE(session.Frames(), 120L * c.framesPerSecond + options.startFrameLimit);
    }
}

TEST(AutoplaySession, ComesBackFromAPauseToTheWelcomeBackCoinsAndAShopThatSells) {
    platform::MemoryPreferenceStore store;
    // Two miners already earning, so the time away is worth paying.
    store.setInt("ItemStatic-0-1", 3);
    store.setInt("ItemStatic-1-1", 3);
    AutoplayOptions options;
    options.hours = 3.0;
    // Two minutes of play, two hours away, two minutes more.
    options.day = {{0.0, 120.0}, {2.0 * 3600.0 + 120.0, 120.0}};
    AutoplaySession session(store, platform::UtcTime{}, options);
    ASSERT_TRUE(session.Run());
    EXPECT_DOUBLE_EQ(session.Recorder().Seconds(), 240.0) << "the time away is not play time";
    ASSERT_EQ(session.Days().size(), 1u);
    const DayTally& day = session.Days().front();
    EXPECT_DOUBLE_EQ(day.activeSeconds, 240.0);
    EXPECT_EQ(day.offlineCollected, 1) << "one return, one welcome-back dialog answered";
    EXPECT_GT(day.offlineCoins, 0.0);
    EXPECT_GT(day.shopBuys, 0);
    EXPECT_GT(day.speedUpSeconds, 0) << "a speed-up started by video once the network filled";
}

}  // namespace
}  // namespace convoy::driver::autoplay
