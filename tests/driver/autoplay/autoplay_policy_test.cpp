/*
 * Checks the policy that picks an automatic player's next move from a snapshot of the game. Small
 * builders make the snapshots, and a table pairs each one with the move that a new policy must
 * answer, which fixes the priorities between rival moves. The later tests mostly ask one policy
 * several times, because its answer also depends on what it remembers: the front-row level learnt
 * from lost waves and the time of its last tap. In those tests the order of the calls is part of
 * what is checked.
 */
#include "driver/autoplay/autoplay_policy.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace convoy::driver::autoplay {
namespace {

// Row 0 is the front row and row 1 stands behind it, so Vehicle(1, 1, 3) is a level-3 vehicle in
// the second column, behind the front. The last value tells a closed box from an opened vehicle.
ParkedNode Vehicle(int column, int row, int level) { return {{column, row}, level, false}; }
ParkedNode Box(int column, int row, int level) { return {{column, row}, level, true}; }

// The free cells are taken as given and not counted from the nodes, so a caller can declare a
// board full or roomy whatever stands on it. Ten seconds is early in a run, when a new policy taps
// readily, so Tap is the answer left over when nothing better is open.
Situation Board(std::vector<ParkedNode> nodes, int freeCells, int highest = 1) {
    Situation situation;
    situation.seconds = 10.0;
    situation.nodes = std::move(nodes);
    situation.freeCells = freeCells;
    situation.frontCells = 4;
    situation.highestLevel = highest;
    // Throwing vehicles away is allowed unless a test shuts it off on the returned snapshot.
    situation.canDelete = true;
    return situation;
}

// Takes the snapshot by value and hands back the changed copy, so the builders can be nested
// inside a table row.
Situation With(Situation situation, bool canBuy, std::string closeButton = {}) {
    situation.canBuy = canBuy;
    situation.closeButton = std::move(closeButton);
    return situation;
}

// The close button is written again here: one given to a nested With is replaced, and by an empty
// name when no third argument is passed.
Situation InLesson(Situation situation, std::string target, std::string closeButton = {}) {
    situation.inFirstLesson = true;
    situation.tutorialTarget = std::move(target);
    situation.closeButton = std::move(closeButton);
    return situation;
}

// The tests compare a whole Move with ==, mostly not just its kind, so these builders leave the
// values a kind has no use for at their defaults. In a drag the first cell is the one picked up,
// the second the one it is dropped on.
Move Drag(Cell from, Cell to) { return {MoveKind::Drag, from, to, {}}; }
Move Tap(Cell cell) { return {MoveKind::Tap, cell, {}, {}}; }
Move Press(std::string button) { return {MoveKind::Press, {}, {}, std::move(button)}; }
Move Delete(Cell cell) { return {MoveKind::Delete, cell, {}, {}}; }

// The board below the dialogs holds an equal level-2 pair. A policy that overlooked the dialog
// would answer with a merge, so each expected press, or the wait during an ad, also shows that
// dialogs come first.
Situation Dialogs(bool adShowing, std::string close, bool videoReady, bool offline, bool speedUpPanel,
                  int speedUpSeconds) {
    Situation situation = Board({Vehicle(0, 0, 2), Vehicle(1, 0, 2)}, 4);
    situation.adShowing = adShowing;
    situation.closeButton = std::move(close);
    situation.videoReady = videoReady;
    situation.offlineOpen = offline;
    situation.speedUpPanelOpen = speedUpPanel;
    situation.speedUpSeconds = speedUpSeconds;
    return situation;
}

// One level-6 vehicle leaves nothing to merge, so the offers decide the move. The quick-buy button
// is out of reach unless canBuy is passed, and a row that passes 0 free cells stands for a full
// board even though a single vehicle is listed.
Situation Shop(std::vector<ShopOffer> offers, int freeCells = 4, int hudBuyLevel = 1, bool canBuy = false) {
    Situation situation = Board({Vehicle(0, 0, 6)}, freeCells, 8);
    situation.offers = std::move(offers);
    situation.hudBuyLevel = hudBuyLevel;
    situation.canBuy = canBuy;
    return situation;
}

// The arguments are not in the order of the fields: coinsPerWorth comes first here but is stored
// last. Buy(5, 25.0, 0.008) costs 25 coins per unit of worth and adds 0.008 income per coin.
ShopOffer Buy(int level, double coinsPerWorth, double incomePerCoin) {
    return {Purchase::Buy, level, {}, incomePerCoin, coinsPerWorth};
}
// An upgrade brings no vehicle, so its price per worth is 0. That zero must not count as the
// cheapest offer: beside Buy(5, 25.0, 0.008), Upgrade(2, 0.001) loses on income per coin, while
// Upgrade(2, 0.02) wins.
ShopOffer Upgrade(int level, double incomePerCoin) {
    return {Purchase::Upgrade, level, {}, incomePerCoin, 0.0};
}

// Both coin rates are zero, so only the level can rank these offers: of levels 7 and 8 the table
// expects 8.
ShopOffer Diamonds(int level) { return {Purchase::Buy, level, {}, 0.0, 0.0, true}; }

// A shop move names its offer by level alone, with no cell and no button.
Move ShopMove(MoveKind kind, int level) { return {kind, {}, {}, {}, level}; }

// One row of the table: the snapshot is shown once to a new policy, whose answer must equal want.
// The text in why is printed with a failure, which is how a broken row is found.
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
    {"a gap in the front row takes the lowest vehicle behind, before a purchase",
     With(Board({Vehicle(0, 0, 9), Vehicle(2, 0, 7), Vehicle(0, 1, 3), Vehicle(1, 1, 6), Vehicle(2, 1, 10)},
                1, 10),
          true),
     Drag({0, 1}, {1, 0})},
    {"a front gun above what the waves need swaps places with the lowest vehicle behind",
     Board({Vehicle(0, 0, 9), Vehicle(1, 0, 2), Vehicle(2, 0, 8), Vehicle(3, 0, 7), Vehicle(0, 1, 3),
            Vehicle(1, 1, 10)},
           0, 10),
     Drag({0, 1}, {0, 0})},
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
    {"a running ad is waited out, whatever else is open", Dialogs(true, "", true, true, false, 0), Move{}},
    {"an ad that ran out is closed", Dialogs(true, "ad.close", true, false, false, 0), Press("ad.close")},
    {"the welcome-back coins are taken seven times over for a ready video",
     Dialogs(false, "", true, true, false, 0), Press(AutoplayPolicy::OfflineVideo)},
    {"without a video they are collected as they are", Dialogs(false, "", false, true, false, 0),
     Press(AutoplayPolicy::OfflineCollect)},
    {"the speed-up panel starts one by video when none runs",
     Dialogs(false, "speedup.close", true, false, true, 0), Press(AutoplayPolicy::SpeedUpVideo)},
    {"and closes once one runs", Dialogs(false, "speedup.close", true, false, true, 150),
     Press(AutoplayPolicy::SpeedUpClose)},
    {"of the vehicles on sale, the cheapest per level-1 worth",
     Shop({Buy(3, 40.0, 0.01), Buy(5, 25.0, 0.008), Upgrade(2, 0.001)}), ShopMove(MoveKind::ShopBuy, 5)},
    {"the quick-buy button when it sells that very vehicle", Shop({Buy(5, 25.0, 0.008)}, 4, 5, true),
     Press(AutoplayPolicy::BuyButton)},
    {"an upgrade that adds more income per coin than the vehicle",
     Shop({Buy(5, 25.0, 0.008), Upgrade(2, 0.02)}), ShopMove(MoveKind::ShopUpgrade, 2)},
    {"diamonds buy the highest level they cover before anything coins buy",
     Shop({Buy(5, 25.0, 0.008), Diamonds(7), Diamonds(8), Upgrade(2, 0.02)}), ShopMove(MoveKind::ShopBuy, 8)},
    {"but not onto a full board", Shop({Diamonds(8), Upgrade(4, 0.0001)}, 0),
     ShopMove(MoveKind::ShopUpgrade, 4)},
    {"a full board spends on upgrades", Shop({Buy(5, 25.0, 0.008), Upgrade(4, 0.0001)}, 0),
     ShopMove(MoveKind::ShopUpgrade, 4)},
    {"equipment is pressed on its own face",
     Shop({{Purchase::Equipment, 0, "equipment.increase_earn_coins", 0.05, 0.0}, Upgrade(4, 0.01)}),
     Move{MoveKind::Equip, {}, {}, "equipment.increase_earn_coins", 0}},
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
         // The target is set by hand because InLesson would also mark the lesson as running, and
         // this row is about a hint outside it.
         Situation hinted = With(Board({Vehicle(0, 0, 1)}, 5), true);
         hinted.tutorialTarget = "hud.buy";
         return hinted;
     }(),
     Press(AutoplayPolicy::BuyButton)},
    {"a finished quest is claimed before its panel closes", [] {
         // The snapshot also offers an equal pair, a purchase and a close button, so the claim has
         // to win against all three.
         Situation claiming = With(Board({Vehicle(0, 0, 1), Vehicle(1, 0, 1)}, 4), true, "missions.close");
         claiming.claimButton = "missions.claim.2";
         return claiming;
     }(),
     Press("missions.claim.2")},
    {"the hand of the lesson comes before a claim", [] {
         // Two buttons compete here, the hand's and the claim's. Swapping their priority would
         // give a press of hud.missions instead.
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

// Each row gets its own policy, since one that has just tapped holds back its next tap. All boards
// carry the same time of 10 seconds, so with a shared policy the second row that expects a Tap
// would fail.
TEST(AutoplayPolicy, ChoosesTheRightMove) {
    for (const auto& c : kMoves) {
        SCOPED_TRACE(c.why);
        AutoplayPolicy policy;
        EXPECT_EQ(policy.Choose(c.situation), c.want);
    }
}

// Adds a level-6 and a level-8 vehicle behind the given front row, with 8 as the best level. The
// number of lost waves is a running count: passing 1 in two calls reports one loss, not two.
Situation Front(std::vector<ParkedNode> front, int wavesLost) {
    front.push_back(Vehicle(0, 1, 6));
    front.push_back(Vehicle(1, 1, 8));
    Situation situation = Board(std::move(front), 4, 8);
    situation.wavesLost = wavesLost;
    return situation;
}

TEST(AutoplayPolicy, TheFrontRowIsAsStrongAsTheLostWavesAsk) {
    // Levels 2 to 5 stand in columns 0 to 3. When level 3 is asked for, only the gun at {0, 0}
    // falls short, which is why the swaps below end in that cell.
    const std::vector<ParkedNode> weak = {Vehicle(0, 0, 2), Vehicle(1, 0, 3), Vehicle(2, 0, 4),
                                          Vehicle(3, 0, 5)};
    // The three questions go to the same policy, as the learnt level lives in it and the third
    // answer rests on the second call.
    AutoplayPolicy policy;
    // No wave lost: the weakest guns hold the front and the best vehicles earn behind.
    EXPECT_EQ(policy.Choose(Front(weak, 0)), Tap({1, 1}));
    // A lost wave asks one level above the weakest gun: the lowest vehicle behind that has it steps in.
    EXPECT_EQ(policy.Choose(Front(weak, 1)), Drag({0, 1}, {0, 0}));
    // Once learnt the level stays, without a further loss.
    EXPECT_EQ(policy.Choose(Front(weak, 1)), Drag({0, 1}, {0, 0}));

    // A new policy, so the level learnt above has no part in this case.
    AutoplayPolicy gap;
    // A wave lost through an empty column asks nothing of the guns: the gap is filled, nothing swapped.
    EXPECT_EQ(gap.Choose(Front({Vehicle(0, 0, 2), Vehicle(1, 0, 3), Vehicle(2, 0, 4)}, 1)),
              Drag({0, 1}, {3, 0}));
    // The row is full now, but the count is still 1. That loss was already met with the gap open,
    // so it is not charged to the guns, and the answer is a tap where the first policy swapped.
    EXPECT_EQ(gap.Choose(Front(weak, 1)), Tap({1, 1}));

    AutoplayPolicy top;
    // However much a lost wave asks, the best vehicle behind keeps earning: the next best steps in.
    const std::vector<ParkedNode> best = {Vehicle(0, 0, 8), Vehicle(1, 0, 8), Vehicle(2, 0, 8),
                                          Vehicle(3, 0, 8)};
    // The answer is dropped, as this call is only made to teach the policy. The weakest gun is
    // level 8, and one level above it is more than either vehicle behind has.
    top.Choose(Front(best, 1));
    EXPECT_EQ(top.Choose(Front(weak, 1)), Drag({0, 1}, {0, 0}));
    // Alone behind the front row, it fills a gap all the same.
    EXPECT_EQ(
        top.Choose(Board({Vehicle(0, 0, 2), Vehicle(1, 0, 3), Vehicle(2, 0, 4), Vehicle(1, 1, 8)}, 4, 8)),
        Drag({1, 1}, {3, 0}));
}

// Follows one policy through learning a level, holding it and easing it, with the play time moved
// forward by hand.
TEST(AutoplayPolicy, TheFrontRowEasesAfterAnHourWithoutALoss) {
    AutoplayPolicy policy;
    const std::vector<ParkedNode> weak = {Vehicle(0, 0, 2), Vehicle(1, 0, 3), Vehicle(2, 0, 4),
                                          Vehicle(3, 0, 5)};
    // Teaches the level: a wave is lost at 10 seconds with a level-2 gun as the weakest, so level
    // 3 is asked for from here on.
    policy.Choose(Front(weak, 1));
    Situation held = Board({Vehicle(0, 0, 3), Vehicle(1, 0, 4), Vehicle(2, 0, 5), Vehicle(3, 0, 7),
                            Vehicle(0, 1, 2), Vehicle(1, 1, 8)},
                           4, 8);
    // The same count as in the teaching call. A higher one would report a new loss, which could
    // raise the level and put off the easing.
    held.wavesLost = 1;
    // Level 3 is asked for: the level-2 vehicle behind may not stand in for the level-7 gun.
    EXPECT_EQ(policy.Choose(held), Tap({1, 1}));
    // From 10 to 3610 seconds no loss is added, so the asked level drops from 3 to 2. The level-2
    // vehicle behind now qualifies and takes the place of the level-7 gun in column 3.
    held.seconds += 3600.0;
    // An hour on without a loss, level 2 will do: the strongest gun goes back to earning.
    EXPECT_EQ(policy.Choose(held), Drag({0, 1}, {3, 0}));
}

// The same full board as the table row that expects Delete({0, 0}). With only canDelete changed,
// the policy must fall back to tapping the best vehicle, the level-6 one at {1, 1}.
TEST(AutoplayPolicy, NeverDeletesWhileTheDeleteHouseIsShut) {
    Situation full = Board({Vehicle(0, 0, 1), Vehicle(1, 0, 2), Vehicle(2, 0, 3), Vehicle(3, 0, 4),
                            Vehicle(0, 1, 5), Vehicle(1, 1, 6)},
                           0, 6);
    full.canDelete = false;
    AutoplayPolicy policy;
    EXPECT_EQ(policy.Choose(full), Tap({1, 1}));
}

// The entries of asks and taps belong together by index, and the loop runs over asks, so taps must
// be at least as long.
struct TapCase {
    const char* why;
    std::vector<double> asks;  // play times at which the policy is asked
    std::vector<bool> taps;    // whether each answer is a tap
};

// The pause is measured from the last tap, not from the last question: after the tap at 11.0, the
// question at 11.9 comes too early and the one at 12.0 is in time. In the later row 29 seconds are
// too few and 30 are enough.
const TapCase kTaps[] = {
    {"while keen, about once a second", {10.0, 10.5, 11.0, 11.9, 12.0}, {true, false, true, false, true}},
    {"later, twice a minute at most", {4000.0, 4010.0, 4029.0, 4030.0}, {true, false, false, true}},
};

TEST(AutoplayPolicy, TapsNowAndThen) {
    for (const auto& c : kTaps) {
        SCOPED_TRACE(c.why);
        // One policy per row, kept for all its times, because it has to remember when it last
        // tapped.
        AutoplayPolicy policy;
        // A lone vehicle with no purchase in reach leaves tapping as the move to make, so the
        // clock alone decides the answer.
        Situation situation = Board({Vehicle(0, 0, 3)}, 5);
        for (std::size_t i = 0; i < c.asks.size(); ++i) {
            situation.seconds = c.asks[i];
            // Only the kind is compared, which leaves open what the policy answers when it does
            // not tap.
            EXPECT_EQ(policy.Choose(situation).kind == MoveKind::Tap, c.taps[i]) << "at " << c.asks[i];
        }
    }
}

// A tap would be due at this time, but there is no vehicle to tap, nothing to merge and nothing to
// buy.
TEST(AutoplayPolicy, WaitsOnAnEmptyBoard) {
    AutoplayPolicy policy;
    EXPECT_EQ(policy.Choose(Board({}, 6)).kind, MoveKind::Wait);
}

}  // namespace
}  // namespace convoy::driver::autoplay
