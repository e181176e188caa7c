#include "driver/autoplay/autoplay_session.h"

#include <gtest/gtest.h>

#include "platform/preference_store.h"

namespace convoy::driver::autoplay {
namespace {

AutoplayOptions Minutes(double minutes) {
    AutoplayOptions options;
    options.hours = minutes / 60.0;
    return options;
}

TEST(AutoplaySession, MergesASavedPairThroughTheBoardsTouches) {
    platform::MemoryPreferenceStore store;
    // A saved board with two level-3 vehicles, one in the front row and one behind it.
    store.setInt("ItemStatic-0-0", 3);
    store.setInt("ItemStatic-0-1", 3);
    AutoplaySession session(store, platform::UtcTime{}, Minutes(1.0));
    ASSERT_TRUE(session.Run());
    const auto& vehicles = session.Recorder().VehicleLevels();
    ASSERT_FALSE(vehicles.empty());
    EXPECT_EQ(vehicles.back().level, 4);
    // The merged vehicle was saved where it was dropped, behind the front row, and the front cell is empty.
    EXPECT_EQ(store.getInt("ItemStatic-0-1", -1), 4);
    EXPECT_EQ(store.getInt("ItemStatic-0-0", -1), -1);
}

TEST(AutoplaySession, PlaysTheAskedTimeInWholeFrames) {
    platform::MemoryPreferenceStore store;
    AutoplayOptions options = Minutes(2.0);
    AutoplaySession session(store, platform::UtcTime{}, options);
    ASSERT_TRUE(session.Run());
    EXPECT_DOUBLE_EQ(session.Recorder().Seconds(), 120.0);
    EXPECT_GE(session.Frames(), 120L * 30L);
}

}  // namespace
}  // namespace convoy::driver::autoplay
