/*
 * Feeds a WaveTally series of looks at the game, a round number and whether the game-over banner
 * is up, and checks the waves counted as cleared and lost. Rises in the number add to the first
 * count, and a banner that comes up adds to the second.
 */
#include "driver/autoplay/wave_tally.h"

#include <gtest/gtest.h>

#include <vector>

namespace convoy::driver::autoplay {
namespace {

struct Look {
    int levelRound;
    bool gameOver;
};

struct TallyCase {
    const char* why;
    std::vector<Look> looks;
    int cleared;
    int lost;
};

const TallyCase kTallies[] = {
    {"the first number seen is where the run starts, not a cleared wave", {{4, false}}, 0, 0},
    {"each rise is a cleared wave", {{1, false}, {2, false}, {2, false}, {3, false}}, 2, 0},
    {"a jump of two counts both", {{1, false}, {3, false}}, 2, 0},
    {"a banner seen on many looks is one lost wave", {{3, false}, {3, true}, {3, true}, {3, true}}, 0, 1},
    {"a loss that keeps the number still counts",
     {{1, false}, {1, true}, {1, false}, {1, true}, {1, false}},
     0,
     2},
    {"falling back after a loss is no wave cleared or lost by itself",
     {{5, false}, {5, true}, {3, true}, {3, false}, {4, false}},
     1,
     1},
    {"a banner up at the first look counts", {{2, true}}, 0, 1},
};

TEST(WaveTally, CountsRisesAndBanners) {
    for (const TallyCase& c : kTallies) {
        SCOPED_TRACE(c.why);
        // A tally remembers earlier looks, so each case needs a new one. In the falling case 5 to
        // 3 adds nothing, and 3 to 4 is the one cleared wave.
        WaveTally tally;
        for (const Look& look : c.looks) tally.Watch(look.levelRound, look.gameOver);
        EXPECT_EQ(tally.Cleared(), c.cleared);
        EXPECT_EQ(tally.Lost(), c.lost);
    }
}

}  // namespace
}  // namespace convoy::driver::autoplay
