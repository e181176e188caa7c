/*
 * Follows a merge from the drop to its last effect: the origin cell is freed at once, the next
 * level appears in the drop cell, and experience arrives only when the star lands. That experience
 * can raise the player's level and enlarge the board, so the tests wait with Settle before reading
 * final values.
 */
#include <gtest/gtest.h>

#include <utility>

#include "board/board_test_scene.h"
#include "platform/application_events.h"
#include "support/wallet_balances.h"

namespace convoy {
namespace {

using testing::BoardScene;

class GameManagerMergeTest : public ::testing::Test {
  protected:
    void SetUp() override { board = &scene.StartSettled({{0, 1, 5}, {1, 0, 5}}); }

    BoardScene scene;
    GameManager* board = nullptr;
};

TEST_F(GameManagerMergeTest, TwoEqualLevelsBecomeOneOfTheNextLevelInTheDropCell) {
    // The expected gain comes from the level 5 record, the level being merged, and not from the
    // level 6 that results.
    const int exp = GameData::Instance()->ItemDataGroup.GetDataItemWithLevel(5)->Exp;
    scene.DragCell(0, 1, 1, 0);
    EXPECT_FALSE(board->IsBoardReady()) << "input waits for the merge";
    EXPECT_FALSE(board->IsExistsNodeInGrid(0, 1)) << "the origin is free as soon as the merge starts";

    scene.Frames(20);
    EXPECT_EQ(PlayerData::Exp, 0) << "no experience before the star lands";
    scene.Settle();

    EXPECT_EQ(scene.LevelAt(1, 0), 6);
    EXPECT_FALSE(board->IsExistsNodeInGrid(0, 1));
    EXPECT_EQ(PlayerData::LoadLevelItemStatic(1, 0), 6);
    EXPECT_EQ(PlayerData::LoadLevelItemStatic(0, 1), -1);
    // Two vehicles became one on six usable cells, which leaves five free.
    EXPECT_EQ(board->FreeCount(), 5);
    EXPECT_TRUE(testing::Near(board->GetNodeInGrid(1, 0)->GetPosition(), scene.Centre(1, 0)));
    EXPECT_TRUE(board->IsBoardReady());
    EXPECT_EQ(PlayerData::Exp, exp);
}

TEST_F(GameManagerMergeTest, OnlyTheFirstVehicleOfANewLevelRaisesTheHighestLevel) {
    scene.DragCell(0, 1, 1, 0);
    scene.Settle();
    EXPECT_EQ(PlayerData::LastLevelUnlocked, 6);
    EXPECT_EQ(scene.prefs().getInt(PlayerData::KeyLevelUnlocked), 6);

    const ItemNodeData* five = GameData::Instance()->ItemDataGroup.GetDataItemWithLevel(5);
    for (int x : {2, 3}) {
        // The cell is marked as taken before a vehicle is put in it by hand, so the free list and
        // the grid agree.
        board->SetUnFreeIndexGrid(x, 0);
        board->SetBaseItemGrid(five, x, 0, nullptr);
    }
    scene.Settle();
    // The stored value is already 6, so writing 6 again would not show. With the key deleted, any
    // new write would bring it back.
    scene.prefs().deleteKey(PlayerData::KeyLevelUnlocked);
    scene.DragCell(2, 0, 3, 0);
    scene.Settle();

    EXPECT_EQ(scene.LevelAt(3, 0), 6);
    EXPECT_EQ(PlayerData::LastLevelUnlocked, 6);
    EXPECT_FALSE(scene.prefs().hasKey(PlayerData::KeyLevelUnlocked)) << "a level had before is not announced";
}

TEST(GameManagerLevelUp, TheStarThatLevelsThePlayerUpGrowsTheBoardUnderTheVehicles) {
    BoardScene scene;
    scene.prefs().setInt(PlayerData::KeyLevel, 3);  // eight cells; the next level has nine
    scene.prefs().setInt(PlayerData::KeyExp, 9);    // one short of the need
    scene.SaveCell(0, 0, 1);
    scene.SaveCell(3, 1, 1);
    // A bystander that takes no part in the merge, there to show that the other vehicles move with
    // the layout too.
    scene.SaveCell(2, 1, 4);
    GameManager& board = scene.Start();
    scene.Settle();
    ASSERT_EQ(board.Rows(), 2);

    scene.DragCell(0, 0, 3, 1);
    scene.Settle();

    EXPECT_EQ(PlayerData::Level, 4);
    EXPECT_EQ(board.Rows(), 3);
    EXPECT_EQ(board.MaxNodeActive(), 9);
    EXPECT_EQ(scene.LevelAt(3, 1), 2);
    // Compared with the position the board now gives for the index, because the added row may
    // shift the cells.
    for (auto [x, y] : {std::pair{3, 1}, std::pair{2, 1}}) {
        EXPECT_TRUE(testing::Near(board.GetNodeInGrid(x, y)->GetPosition(), board.GetPositionWithIndex(x, y)))
            << x << "," << y;
    }
    // Nine cells less two vehicles, the merged one and the bystander, leave seven.
    EXPECT_EQ(board.FreeCount(), 7) << "the new row's cell is free";
}

TEST_F(GameManagerMergeTest, TheRisingTextOfIncomeCreditsNothing) {
    board->FxDisplayEarnCoin({250.0, 0}, scene.Centre(0, 0));
    EXPECT_EQ(Wallet::Coins().value, 0.0) << "the vehicle or enemy that earned it credits the wallet";
    // The missing key shows that the wallet was not even saved, which a balance of zero alone
    // would not tell.
    EXPECT_FALSE(scene.prefs().hasKey("PlayerCoins"));
}

}  // namespace
}  // namespace convoy
