/*
 * Checks the CSV text of a recorded run by feeding samples to a recorder, finishing it, writing it
 * to a string and looking for exact lines. Only the header has a fixed place. The other expected
 * lines may stand anywhere, so reordering the sections does not break these tests.
 */
#include "driver/autoplay/progression_csv.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace convoy::driver::autoplay {
namespace {

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

std::string Csv(const ProgressionRecorder& recorder) {
    std::ostringstream out;
    WriteProgressionCsv(recorder, out);
    return out.str();
}

ProgressSample Sample(double seconds, double coins, int player, int vehicle, bool canAfford) {
    ProgressSample sample;
    sample.seconds = seconds;
    sample.coins = coins;
    sample.income = coins / 100.0;
    sample.playerLevel = player;
    sample.vehicleLevel = vehicle;
    sample.canAfford = canAfford;
    return sample;
}

TEST(ProgressionCsv, WritesEveryKindAsFourColumns) {
    // The first setting is the timeline step and the second the shortest wait that gets listed,
    // both in seconds.
    ProgressionRecorder recorder(RecorderSettings{60.0, 60.0});
    recorder.Record(Sample(0, 0, 1, 1, true));
    recorder.Record(Sample(31.25, 12, 2, 1, false));
    // Jumps from vehicle level 1 to 3, so levels 2 and 3 are both reached at 200 seconds. It also
    // ends the wait that began at 31.25, which gives 200 - 31.25 = 168.75.
    ProgressSample last = Sample(200, 2.5e21, 2, 3, true);
    last.wavesCleared = 4;
    last.wavesLost = 1;
    recorder.Record(last);
    recorder.Finish();

    const auto lines = Lines(Csv(recorder));
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front(), "kind,seconds,name,value");
    for (const auto& line : lines) {
        SCOPED_TRACE(line);
        // Three commas make four columns, and the header is held to this as well.
        EXPECT_EQ(std::count(line.begin(), line.end(), ','), 3);
    }
    struct Expected {
        const char* line;
        const char* why;
    };
    const Expected kExpected[] = {
        {"milestone,31.25,player_level,2", "player milestone"},
        {"milestone,200.00,vehicle_level,2", "a skipped vehicle level"},
        {"milestone,200.00,vehicle_level,3", "vehicle milestone"},
        {"timeline,200.00,coins,2.5e+21", "a huge balance keeps its magnitude"},
        {"timeline,0.00,coins,0", "an empty balance"},
        {"timeline,200.00,waves_cleared,4", "waves cleared"},
        {"stretch,31.25,unaffordable,168.75", "the long wait"},
        {"total,200.00,waves_lost,1", "waves lost"},
        {"total,200.00,longest_unaffordable,168.75", "the longest wait"},
    };
    for (const auto& expected : kExpected) {
        SCOPED_TRACE(expected.why);
        EXPECT_NE(std::find(lines.begin(), lines.end(), expected.line), lines.end());
    }
}

// Finish is called without a single sample. The totals are still written, at time 0.00, so a
// reader of the file finds them even then.
TEST(ProgressionCsv, AnEmptyRunStillHasItsHeaderAndTotals) {
    ProgressionRecorder recorder;
    recorder.Finish();
    const auto lines = Lines(Csv(recorder));
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front(), "kind,seconds,name,value");
    EXPECT_NE(std::find(lines.begin(), lines.end(), "total,0.00,waves_cleared,0"), lines.end());
}

}  // namespace
}  // namespace convoy::driver::autoplay
