#include "driver/autoplay/autoplay_policy.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace convoy::driver::autoplay {
namespace {

ParkedNode Vehicle(int column, int row, int level) { return {{column, row}, level, false}; }
ParkedNode Box(int column, int row, int level) { return {{column, row}, level, true}; }

Situation Board(std::vector<ParkedNode> nodes, int freeCells, int highest = 1) {
    Situation situation;
    situation.seconds = 10.0;
    situation.nodes = std::move(nodes);
    situation.freeCells = freeCells;
    situation.frontCells = 4;
    situation.highestLevel = highest;
    situation.canDelete = true;
    return situation;
}

Situation With(Situation situation, bool canBuy, std::string closeButton = {}) {
    situation.canBuy = canBuy;
    situation.closeButton = std::move(closeButton);
    return situation;
}

Situation InLesson(Situation situation, std::string target, std::string closeButton = {}) {
    situation.inFirstLesson = true;
    situation.tutorialTarget = std::move(target);
    situation.closeButton = std::move(closeButton);
    return situation;
}

Move Drag(Cell from, Cell to) { return {MoveKind::Drag, from, to, {}}; }
Move Tap(Cell cell) { return {MoveKind::Tap, cell, {}, {}}; }
Move Press(std::string button) { return {MoveKind::Press, {}, {}, std::move(button)}; }
Move Delete(Cell cell) { return {MoveKind::Delete, cell, {}, {}}; }

struct MoveCase {
    const char* why;
    Situation situation;
    Move want;
};

// Full boards below have six cells: four in the front row, two behind.
const MoveCase kMoves[] = {
    {"an open panel is closed before anything else",
     With(Board({Box(0, 0, 1), Vehicle(1, 0, 2), Vehicle(2, 0, 2)}, 3), true, "levelup.close"),
     Press("levelup.close")},
    {"a closed box is opened before merging", Board({Vehicle(0, 0, 2), Vehicle(1, 0, 2), Box(0, 1, 1)}, 3),
     Tap({0, 1})},
    {"an equal pair merges into the cell further back", Board({Vehicle(1, 1, 3), Vehicle(2, 0, 3)}, 4),
     Drag({2, 0}, {1, 1})},
    {"within a row the later column is further back", Board({Vehicle(3, 0, 1), Vehicle(0, 0, 1)}, 4),
     Drag({0, 0}, {3, 0})},
    {"the lowest pair merges first",
     Board({Vehicle(0, 0, 5), Vehicle(1, 0, 5), Vehicle(2, 0, 2), Vehicle(3, 0, 2)}, 2),
     Drag({2, 0}, {3, 0})},
    {"of three equal vehicles the pair reaching furthest back merges",
     Board({Vehicle(0, 0, 4), Vehicle(1, 0, 4), Vehicle(1, 1, 4)}, 3), Drag({0, 0}, {1, 1})},
    {"top-level vehicles never merge", With(Board({Vehicle(0, 0, 30), Vehicle(1, 0, 30)}, 4, 30), true),
     Press(AutoplayPolicy::BuyButton)},
    {"a merge comes before a purchase", With(Board({Vehicle(0, 0, 1), Vehicle(1, 0, 1)}, 4), true),
     Drag({0, 0}, {1, 0})},
    {"a gap in the front row takes the lowest vehicle behind close to the best, before a purchase",
     With(Board({Vehicle(0, 0, 9), Vehicle(2, 0, 7), Vehicle(0, 1, 3), Vehicle(1, 1, 6), Vehicle(2, 1, 10)},
                1, 10),
          true),
     Drag({1, 1}, {1, 0})},
    {"with nothing behind close to the best, the gap takes the best there is",
     Board({Vehicle(0, 0, 9), Vehicle(0, 1, 2), Vehicle(1, 1, 3)}, 3, 12), Drag({1, 1}, {1, 0})},
    {"a front gun far below the best swaps places with a closer one from behind",
     Board({Vehicle(0, 0, 9), Vehicle(1, 0, 2), Vehicle(2, 0, 8), Vehicle(3, 0, 7), Vehicle(0, 1, 6),
            Vehicle(1, 1, 10)},
           0, 10),
     Drag({0, 1}, {1, 0})},
    {"a merge comes before filling the front row",
     Board({Vehicle(0, 0, 2), Vehicle(1, 0, 2), Vehicle(0, 1, 3)}, 3), Drag({0, 0}, {1, 0})},
    {"buys when it can and a cell is free", With(Board({Vehicle(0, 0, 1)}, 5), true),
     Press(AutoplayPolicy::BuyButton)},
    {"a full board does not buy but taps",
     With(Board({Vehicle(0, 0, 1), Vehicle(1, 0, 2), Vehicle(2, 0, 3), Vehicle(3, 0, 4), Vehicle(0, 1, 5),
                 Vehicle(1, 1, 6)},
                0, 3),
          true),
     Tap({1, 1})},
    {"a full board throws away a lone vehicle well below the best",
     Board({Vehicle(0, 0, 1), Vehicle(1, 0, 2), Vehicle(2, 0, 3), Vehicle(3, 0, 4), Vehicle(0, 1, 5),
            Vehicle(1, 1, 6)},
           0, 6),
     Delete({0, 0})},
    {"in the first lesson the button the hand points at is pressed, before closing a panel",
     InLesson(Board({Box(0, 0, 1)}, 5), "speedup.diamonds", "speedup.close"), Press("speedup.diamonds")},
    {"in the first lesson the drag the hand shows is made",
     InLesson(Board({Vehicle(0, 0, 1), Vehicle(2, 0, 1)}, 4), "drag-cell 2 0 0 0"), Drag({2, 0}, {0, 0})},
    {"in the first lesson an open panel is closed while the hand shows nothing",
     InLesson(Board({Box(0, 0, 1)}, 5), "", "unlock.close"), Press("unlock.close")},
    {"in the first lesson nothing else is done while the hand shows nothing",
     InLesson(With(Board({Box(0, 0, 1), Vehicle(1, 0, 1), Vehicle(2, 0, 1)}, 3), true), ""),
     Move{}},
    {"a hint after the lesson is followed too", [] {
         Situation hinted = With(Board({Vehicle(0, 0, 1)}, 5), true);
         hinted.tutorialTarget = "hud.buy";
         return hinted;
     }(),
     Press(AutoplayPolicy::BuyButton)},
    {"a finished quest is claimed before its panel closes", [] {
         Situation claiming = With(Board({Vehicle(0, 0, 1), Vehicle(1, 0, 1)}, 4), true, "missions.close");
         claiming.claimButton = "missions.claim.2";
         return claiming;
     }(),
     Press("missions.claim.2")},
    {"the hand of the lesson comes before a claim", [] {
         Situation claiming = InLesson(Board({Box(0, 0, 1)}, 5), "hud.buy");
         claiming.claimButton = "hud.missions";
         return claiming;
     }(),
     Press(AutoplayPolicy::BuyButton)},
    {"a lowest vehicle close to the best is kept",
     Board({Vehicle(0, 0, 4), Vehicle(1, 0, 5), Vehicle(2, 0, 6), Vehicle(3, 0, 7), Vehicle(0, 1, 8),
            Vehicle(1, 1, 9)},
           0, 6),
     Tap({1, 1})},
};

TEST(AutoplayPolicy, ChoosesTheRightMove) {
    for (const auto& c : kMoves) {
        SCOPED_TRACE(c.why);
        AutoplayPolicy policy;
        EXPECT_EQ(policy.Choose(c.situation), c.want);
    }
}

TEST(AutoplayPolicy, NeverDeletesWhileTheDeleteHouseIsShut) {
    Situation full = Board({Vehicle(0, 0, 1), Vehicle(1, 0, 2), Vehicle(2, 0, 3), Vehicle(3, 0, 4),
                            Vehicle(0, 1, 5), Vehicle(1, 1, 6)},
                           0, 6);
    full.canDelete = false;
    AutoplayPolicy policy;
    EXPECT_EQ(policy.Choose(full), Tap({1, 1}));
}

struct TapCase {
    const char* why;
    std::vector<double> asks;  // play times at which the policy is asked
    std::vector<bool> taps;    // whether each answer is a tap
};

const TapCase kTaps[] = {
    {"while keen, about once a second", {10.0, 10.5, 11.0, 11.9, 12.0}, {true, false, true, false, true}},
    {"later, twice a minute at most", {4000.0, 4010.0, 4029.0, 4030.0}, {true, false, false, true}},
};

TEST(AutoplayPolicy, TapsNowAndThen) {
    for (const auto& c : kTaps) {
        SCOPED_TRACE(c.why);
        AutoplayPolicy policy;
        Situation situation = Board({Vehicle(0, 0, 3)}, 5);
        for (std::size_t i = 0; i < c.asks.size(); ++i) {
            situation.seconds = c.asks[i];
            EXPECT_EQ(policy.Choose(situation).kind == MoveKind::Tap, c.taps[i]) << "at " << c.asks[i];
        }
    }
}

TEST(AutoplayPolicy, WaitsOnAnEmptyBoard) {
    AutoplayPolicy policy;
    EXPECT_EQ(policy.Choose(Board({}, 6)).kind, MoveKind::Wait);
}

}  // namespace
}  // namespace convoy::driver::autoplay
