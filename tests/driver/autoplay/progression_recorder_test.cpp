/*
 * Checks how a stream of game samples is boiled down to level milestones, waits with nothing
 * affordable, and a thinned timeline. Each test records its samples in time order and calls Finish
 * before reading the results, because Finish closes a wait that is still open and adds the last
 * sample to the timeline.
 */
#include "driver/autoplay/progression_recorder.h"

#include <gtest/gtest.h>

#include <vector>

namespace convoy::driver::autoplay {
namespace {

// Affordable by default, so tests about levels or the timeline do not open a wait by accident.
ProgressSample At(double seconds, int player, int vehicle, bool canAfford = true) {
    ProgressSample sample;
    sample.seconds = seconds;
    sample.playerLevel = player;
    sample.vehicleLevel = vehicle;
    sample.canAfford = canAfford;
    return sample;
}

// A milestone is a level and the second it was reached: {2, 20} means level 2 at 20 seconds.
struct MilestoneCase {
    const char* why;
    std::vector<ProgressSample> samples;
    std::vector<Milestone> player;
    std::vector<Milestone> vehicle;
};

// The highest level seen so far decides. A jump from 1 to 4 at 40 seconds fills in 2, 3 and 4 at
// that moment, but a first sample at level 7 adds only 7 and not the levels below it. Falling from
// 3 to 2 and climbing back adds nothing until level 4 appears.
const MilestoneCase kMilestones[] = {
    {"the starting levels count as reached at the first sample",
     {At(5, 1, 1), At(6, 1, 1)},
     {{1, 5}},
     {{1, 5}}},
    {"each level at the first sample that shows it",
     {At(0, 1, 1), At(10, 1, 2), At(20, 2, 2), At(30, 2, 3)},
     {{1, 0}, {2, 20}},
     {{1, 0}, {2, 10}, {3, 30}}},
    {"levels skipped between samples are passed at the same moment",
     {At(0, 1, 1), At(40, 4, 1)},
     {{1, 0}, {2, 40}, {3, 40}, {4, 40}},
     {{1, 0}}},
    {"a run resumed from a save begins at its saved levels",
     {At(0, 7, 9), At(50, 8, 9)},
     {{7, 0}, {8, 50}},
     {{9, 0}}},
    {"a level seen lower again later is no new milestone",
     {At(0, 3, 5), At(10, 2, 4), At(20, 3, 5), At(30, 4, 5)},
     {{3, 0}, {4, 30}},
     {{5, 0}}},
};

TEST(ProgressionRecorder, Milestones) {
    for (const auto& c : kMilestones) {
        SCOPED_TRACE(c.why);
        ProgressionRecorder recorder;
        for (const auto& sample : c.samples) recorder.Record(sample);
        recorder.Finish();
        EXPECT_EQ(recorder.PlayerLevels(), c.player);
        EXPECT_EQ(recorder.VehicleLevels(), c.vehicle);
    }
}

// A stretch is a start and a length, not a start and an end: {100, 200} is the wait from 100 to
// 300 seconds.
struct StretchCase {
    const char* why;
    std::vector<ProgressSample> samples;
    std::vector<Stretch> listed;
    double unaffordable;
    double longest;
};

// In the second row the waits last 30, 19 and 60 seconds. All three count towards the sum of 109,
// but only the last is listed, since a wait of exactly the 60-second limit is long enough.
const StretchCase kStretches[] = {
    {"a wait from the first unaffordable sample to the first affordable one",
     {At(0, 1, 1), At(100, 1, 1, false), At(250, 1, 1, false), At(300, 1, 1)},
     {{100, 200}},
     200,
     200},
    {"short waits are summed but not listed",
     {At(0, 1, 1, false), At(30, 1, 1), At(40, 1, 1, false), At(59, 1, 1), At(60, 1, 1, false),
      At(120, 1, 1)},
     {{60, 60}},
     30 + 19 + 60,
     60},
    {"a wait still open at the end closes at the last sample",
     {At(0, 1, 1), At(500, 1, 1, false), At(900, 1, 1, false)},
     {{500, 400}},
     400,
     400},
    {"never waiting lists nothing", {At(0, 1, 1), At(1000, 2, 2)}, {}, 0, 0},
};

TEST(ProgressionRecorder, StretchesWithNothingAffordable) {
    for (const auto& c : kStretches) {
        SCOPED_TRACE(c.why);
        ProgressionRecorder recorder(RecorderSettings{60.0, 60.0});
        for (const auto& sample : c.samples) recorder.Record(sample);
        recorder.Finish();
        EXPECT_EQ(recorder.Stretches(), c.listed);
        EXPECT_DOUBLE_EQ(recorder.UnaffordableSeconds(), c.unaffordable);
        EXPECT_DOUBLE_EQ(recorder.LongestStretch(), c.longest);
    }
}

TEST(ProgressionRecorder, FinishingTwiceClosesAWaitOnce) {
    // The limit of 10 lets the 50-second wait be listed, so closing it twice would show up as a
    // second entry or as a sum of 100.
    ProgressionRecorder recorder(RecorderSettings{60.0, 10.0});
    recorder.Record(At(0, 1, 1, false));
    recorder.Record(At(50, 1, 1, false));
    recorder.Finish();
    recorder.Finish();
    EXPECT_EQ(recorder.Stretches(), (std::vector<Stretch>{{0, 50}}));
    EXPECT_DOUBLE_EQ(recorder.UnaffordableSeconds(), 50);
}

std::vector<double> TimelineSeconds(const ProgressionRecorder& recorder) {
    std::vector<double> seconds;
    for (const auto& point : recorder.Timeline()) seconds.push_back(point.seconds);
    return seconds;
}

// Of the 661 samples, those on a multiple of 60 seconds become points. The last one, at 330, lies
// between two steps and is there because Finish adds it.
TEST(ProgressionRecorder, TimelineTakesOnePointPerStepAndTheEnd) {
    ProgressionRecorder recorder(RecorderSettings{60.0, 60.0});
    // Samples every half second over five and a half minutes.
    for (int tick = 0; tick <= 660; ++tick) recorder.Record(At(tick * 0.5, 1, 1));
    recorder.Finish();
    EXPECT_EQ(TimelineSeconds(recorder), (std::vector<double>{0, 60, 120, 180, 240, 300, 330}));
}

TEST(ProgressionRecorder, SparseSamplesLandOnTheNextWholeStep) {
    ProgressionRecorder recorder(RecorderSettings{60.0, 60.0});
    // 59 comes before the first step is over, and 200 is the first sample past it. 201 follows too
    // closely to get a point. 240 is a whole step as well as the last sample, and still appears
    // once.
    for (double seconds : {0.0, 59.0, 200.0, 201.0, 240.0}) recorder.Record(At(seconds, 1, 1));
    recorder.Finish();
    EXPECT_EQ(TimelineSeconds(recorder), (std::vector<double>{0, 200, 240}));
}

TEST(ProgressionRecorder, TimelineCarriesTheSample) {
    ProgressionRecorder recorder;
    ProgressSample sample = At(0, 3, 4);
    sample.coins = 1234.5;
    sample.income = 12.0;
    sample.wavesCleared = 2;
    sample.wavesLost = 1;
    recorder.Record(sample);
    recorder.Finish();
    // The only sample is both the first point and the end of the run, and must not be entered
    // twice.
    ASSERT_EQ(recorder.Timeline().size(), 1u);
    const TimelinePoint& point = recorder.Timeline().front();
    EXPECT_DOUBLE_EQ(point.coins, 1234.5);
    EXPECT_DOUBLE_EQ(point.income, 12.0);
    EXPECT_EQ(point.playerLevel, 3);
    EXPECT_EQ(point.vehicleLevel, 4);
    EXPECT_EQ(point.wavesCleared, 2);
    EXPECT_EQ(point.wavesLost, 1);
    EXPECT_EQ(recorder.WavesCleared(), 2);
    EXPECT_EQ(recorder.WavesLost(), 1);
}

// Guards the size of what is kept: 172,801 samples may leave at most 1,441 timeline points, one
// per minute and one for the start.
TEST(ProgressionRecorder, KeepsLittleOverAFullDay) {
    ProgressionRecorder recorder;
    // A day of samples every half second, the buy button going out of reach for ten seconds each minute.
    constexpr int kTicks = 24 * 3600 * 2;
    for (int tick = 0; tick <= kTicks; ++tick) {
        const double seconds = tick * 0.5;
        // The first ten seconds of each minute are unaffordable. These waits are too short to be
        // listed with the default settings, but they still add up to 1,440 * 10 = 14,400 seconds.
        recorder.Record(At(seconds, 1, 1, static_cast<int>(seconds) % 60 >= 10));
    }
    recorder.Finish();
    EXPECT_LE(recorder.Timeline().size(), 24u * 60u + 1u);
    EXPECT_TRUE(recorder.Stretches().empty());
    EXPECT_NEAR(recorder.UnaffordableSeconds(), 24 * 60 * 10.0, 1.0);
}

}  // namespace
}  // namespace convoy::driver::autoplay
