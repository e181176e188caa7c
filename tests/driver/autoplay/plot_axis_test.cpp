/*
 * Checks the helpers that lay out a chart axis: a round step for a range, the ticks on that step,
 * the place of a value and the time unit.
 */
#include "driver/autoplay/plot_axis.h"

#include <gtest/gtest.h>

namespace convoy::driver::autoplay {
namespace {

struct StepCase {
    double range;
    int most;
    double want;
    const char* why;
};

// Splitting 130 into at most 12 pieces needs steps of 10.83 or more, and the next round one is 20.
// For 0.3 it is 0.025, rounded up to 0.05.
const StepCase kSteps[] = {
    {24.0, 12, 2.0, "a day in hours"},
    {10.0, 10, 1.0, "exactly the most pieces"},
    {7.0, 12, 1.0, "fewer pieces than allowed"},
    {130.0, 12, 20.0, "rounds up to 2 times a power of ten"},
    {0.3, 12, 0.05, "below one"},
    {0.0, 12, 1.0, "an empty range still has a usable step"},
};

TEST(PlotAxis, NiceStep) {
    for (const auto& c : kSteps) {
        SCOPED_TRACE(c.why);
        EXPECT_DOUBLE_EQ(NiceStep(c.range, c.most), c.want);
    }
}

TEST(PlotAxis, TicksIncludeBothEndsOnAStep) {
    EXPECT_EQ(Ticks(0.0, 24.0, 2.0).size(), 13u);
    EXPECT_DOUBLE_EQ(Ticks(0.0, 24.0, 2.0).back(), 24.0);
    // In binary floating point 3 * 0.1 lands just above 0.3, yet the end tick must not be lost.
    EXPECT_EQ(Ticks(0.0, 0.3, 0.1).size(), 4u);
    EXPECT_TRUE(Ticks(0.0, 1.0, 0.0).empty());
}

TEST(PlotAxis, PlaceMapsEitherWayRound) {
    const PlotAxis upward{0.0, 10.0, 500.0, 100.0};
    EXPECT_DOUBLE_EQ(upward.Place(0.0), 500.0);
    EXPECT_DOUBLE_EQ(upward.Place(10.0), 100.0);
    EXPECT_DOUBLE_EQ(upward.Place(5.0), 300.0);
    // Equal ends would mean dividing by zero, so the value goes to the start position.
    const PlotAxis empty{3.0, 3.0, 10.0, 20.0};
    EXPECT_DOUBLE_EQ(empty.Place(3.0), 10.0);
}

TEST(PlotAxis, ShortRunsAreTimedInMinutes) {
    EXPECT_EQ(TimeUnitFor(3600.0).suffix, "min");
    EXPECT_EQ(TimeUnitFor(86400.0).suffix, "h");
}

}  // namespace
}  // namespace convoy::driver::autoplay
