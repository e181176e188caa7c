/*
 * Runs the game manager on a full test scene and checks that its nodes, free list, drawn cells and
 * saved levels tell the same story. Tests write saved cells first, because Start is what restores
 * them as vehicles, and then call the board and read back each of these records. Unless a test
 * changes the level or its table, the board has six usable cells: four in the top row and two in
 * the second. Rewards arrive as boxes that drop into a free cell and need frames to land before
 * they can be opened.
 */
#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "board/board_test_scene.h"
#include "board/box_behaviour.h"
#include "board/node_grid_component.h"

namespace convoy {
namespace {

using testing::BoardScene;

class GameManagerGridTest : public ::testing::Test {
  protected:
    BoardScene scene;
};

struct SizeCase {
    int maxItem;
    int usable;
    int rows;
    const char* why;
};

const SizeCase kSizes[] = {
    {2, 4, 2, "a level offering fewer than four cells still gets four"},
    {6, 6, 2, "six cells over four columns"},
    {8, 8, 2, "two full rows"},
    {9, 9, 3, "a third row for the ninth cell"},
};

TEST(GameManagerGrid, TheLevelTableSizesTheBoard) {
    for (const auto& c : kSizes) {
        SCOPED_TRACE(c.why);
        BoardScene scene;
        // A table of one row replaces the shipped one; its third number is the item limit that
        // sizes the board.
        GameManager& board = scene.Start(LevelData({{1, 10, c.maxItem}}));
        EXPECT_EQ(board.MaxNodeActive(), c.usable);
        EXPECT_EQ(board.Rows(), c.rows);
        EXPECT_EQ(board.Columns(), 4);
        EXPECT_EQ(board.FreeCount(), c.usable) << "an empty board is free everywhere it is usable";
        for (int x = 0; x < 4; ++x) {
            // Goes through all five possible rows, so the rows not in use are also checked to be
            // unusable and not shown.
            for (int y = 0; y < 5; ++y) {
                const bool inRows = y < c.rows;
                // Cells count row by row: with six usable, (1,1) is number 5 and open, while (2,1)
                // is number 6 and gets a padlock.
                const bool usable = inRows && x + y * 4 < c.usable;
                const NodeGridComponent* cell = board.GetGridNode(x, y);
                EXPECT_EQ(board.IsUsableCell(x, y), usable) << x << "," << y;
                EXPECT_EQ(cell != nullptr && cell->IsShown(), inRows) << x << "," << y;
                EXPECT_EQ(cell != nullptr && cell->IsPartShown(NodeGridComponent::LockPart),
                          inRows && !usable)
                    << "a cell of the rows in use that the level does not open is padlocked: " << x << ","
                    << y;
            }
        }
    }
}

TEST_F(GameManagerGridTest, SavedCellsComeBackAsOpenedVehiclesAndLeaveTheFreeList) {
    scene.SaveCell(0, 0, 3);
    scene.SaveCell(1, 1, 12);
    scene.SaveCell(3, 1, 4);  // not usable at level 1: ignored
    GameManager& board = scene.Start();

    EXPECT_EQ(scene.LevelAt(0, 0), 3);
    EXPECT_EQ(scene.LevelAt(1, 1), 12);
    EXPECT_EQ(scene.LevelAt(3, 1), -1);
    EXPECT_TRUE(board.GetNodeInGrid(0, 0)->IsUnbox());
    // Six usable cells less the two restored vehicles; the ignored save takes nothing from the
    // list.
    EXPECT_EQ(board.FreeCount(), 4);
    const NodeGridComponent* cell = board.GetGridNode(1, 1);
    EXPECT_TRUE(cell->IsPartShown(NodeGridComponent::LevelPart));
    EXPECT_EQ(cell->Level(), 12);
    EXPECT_TRUE(cell->IsActiveCell());
}

TEST_F(GameManagerGridTest, ABoxSavedInACellRestoresAsAnOpenedVehicleOfItsLevel) {
    GameManager& first = scene.Start();
    first.SetBoxReward(7);
    int boxes = 0;
    // The test does not assume which free cell the box was given, so it searches both rows and
    // counts what it finds.
    for (int x = 0; x < 4; ++x) {
        for (int y = 0; y < 2; ++y) {
            const NodeComponent* node = first.GetNodeInGrid(x, y);
            if (node == nullptr) continue;
            ++boxes;
            EXPECT_FALSE(node->IsUnbox());
            // The level is already saved while the box is still closed, so a game ended at this
            // point does not lose the reward.
            EXPECT_EQ(PlayerData::LoadLevelItemStatic(x, y), 7);
            EXPECT_FALSE(first.GetGridNode(x, y)->IsActiveCell()) << "a shop box takes no merges";
            EXPECT_FALSE(first.GetGridNode(x, y)->IsPartShown(NodeGridComponent::LevelPart));
        }
    }
    ASSERT_EQ(boxes, 1);
    const platform::MemoryPreferenceStore saved = scene.prefs();

    BoardScene again;
    // The second scene has a store of its own, so the saved entries are carried over before Start
    // to act as a restart of the game.
    for (const auto& [key, value] : saved.values()) again.prefs().set(key, value);
    GameManager& restored = again.Start();
    int vehicles = 0;
    for (int x = 0; x < 4; ++x) {
        for (int y = 0; y < 2; ++y) {
            const NodeComponent* node = restored.GetNodeInGrid(x, y);
            if (node == nullptr) continue;
            ++vehicles;
            EXPECT_TRUE(node->IsUnbox());
            EXPECT_EQ(node->GetLevel(), 7);
        }
    }
    EXPECT_EQ(vehicles, 1);
}

TEST_F(GameManagerGridTest, AFullBoardGivesNoFreeCellAndTakesNoBox) {
    // Four vehicles here and two in the second row fill all six cells of level 1.
    for (int x = 0; x < 4; ++x) scene.SaveCell(x, 0, 1);
    scene.SaveCell(0, 1, 2);
    scene.SaveCell(1, 1, 2);
    GameManager& board = scene.Start();
    ASSERT_FALSE(board.IsFreeIndexGrid());

    EXPECT_EQ(board.GetFreeIndexGrid(), CellIndex{});
    // All three rewards need a free cell. The levels on the board are 1 and 2, so a box of level 5
    // placed over a vehicle would be noticed below.
    board.SetBoxReward(5);
    board.SetRandomReward();
    board.SetRandomTouchBoxReward();
    for (int x = 0; x < 4; ++x) EXPECT_EQ(scene.LevelAt(x, 0), 1);
    EXPECT_EQ(scene.LevelAt(0, 1), 2);
    EXPECT_EQ(scene.LevelAt(1, 1), 2);
    EXPECT_EQ(board.FreeCount(), 0);
}

TEST_F(GameManagerGridTest, FreeCellsAreHandedOutOnceEach) {
    GameManager& board = scene.Start();
    std::set<std::pair<int, int>> handed;
    // Nothing is placed in the cells drawn, so it is the draw itself that takes a cell off the
    // list. Six draws empty it and the seventh finds none.
    for (int k = 0; k < 6; ++k) {
        const CellIndex cell = board.GetFreeIndexGrid();
        ASSERT_TRUE(board.IsUsableCell(cell.x, cell.y));
        EXPECT_TRUE(handed.insert({cell.x, cell.y}).second)
            << "handed out twice: " << cell.x << "," << cell.y;
    }
    EXPECT_EQ(board.GetFreeIndexGrid(), CellIndex{});
}

TEST_F(GameManagerGridTest, ALevelUpAddsRowsMovesNodesToTheirNewCentresAndFreesTheNewCells) {
    scene.SaveCell(0, 0, 2);
    scene.SaveCell(1, 1, 3);
    GameManager& board = scene.Start();
    // Kept as a copy, since the vehicle itself is about to be moved.
    const platform::Vector3 before = board.GetNodeInGrid(1, 1)->GetPosition();
    ASSERT_EQ(board.Rows(), 2);

    PlayerData::Level = 4;  // nine cells
    // The level is set directly, so both steps are called by hand and in this order: the board is
    // laid out for nine cells first, and the free list is then renewed to include the cells that
    // opened.
    board.InstanceBase();
    board.UpdateFreeList();

    EXPECT_EQ(board.Rows(), 3);
    EXPECT_EQ(board.MaxNodeActive(), 9);
    // Nine usable cells less the two vehicles still on the board.
    EXPECT_EQ(board.FreeCount(), 7);
    for (auto [x, y] : {std::pair{0, 0}, std::pair{1, 1}}) {
        const platform::Vector3 centre = board.GetPositionWithIndex(x, y);
        EXPECT_TRUE(testing::Near(board.GetNodeInGrid(x, y)->GetPosition(), centre)) << x << "," << y;
        EXPECT_TRUE(testing::Near(board.GetGridNode(x, y)->GetPosition(), centre)) << x << "," << y;
    }
    // The board is centred on its anchor, so a third row shifts the rows above it as well.
    EXPECT_NE(board.GetNodeInGrid(1, 1)->GetPosition(), before) << "a new row moves the centres";
    EXPECT_TRUE(board.GetGridNode(0, 2)->IsShown());
    EXPECT_FALSE(board.GetGridNode(0, 2)->IsPartShown(NodeGridComponent::LockPart));
    EXPECT_TRUE(board.GetGridNode(1, 2)->IsPartShown(NodeGridComponent::LockPart)) << "not open yet";
    // Seven draws go through the whole list, so every entry is checked to be empty and open.
    for (int k = 0; k < 7; ++k) {
        const CellIndex cell = board.GetFreeIndexGrid();
        EXPECT_FALSE(board.IsExistsNodeInGrid(cell.x, cell.y));
        EXPECT_TRUE(board.IsUsableCell(cell.x, cell.y));
    }
}

TEST_F(GameManagerGridTest, OutsideTheGridTheSettersIgnoreAndTheLookupFindsNothing) {
    GameManager& board = scene.Start();
    // Each pair oversteps a different edge. The last, (0,2), is within the five rows the grid can
    // have but below the two in use, so the setters have to go by the current rows.
    for (auto [x, y] : {std::pair{-1, 0}, std::pair{0, -1}, std::pair{4, 0}, std::pair{0, 2}}) {
        EXPECT_EQ(board.GetNodeInGrid(x, y), nullptr);
        board.SetStateInGrid(x, y, true);
        board.SetEnableNodeIconItem(1, x, y, "");
        board.SetEnableNodeIconBack(x, y);
        board.SetNodeInGrid(x, y, nullptr);
    }
    // Marking a state in a row not in use must not leave an entry in the save either.
    EXPECT_FALSE(scene.prefs().hasKey(CellKey(0, 2)));
}

TEST_F(GameManagerGridTest, ABoxOpensOnlyOnceItHasLanded) {
    GameManager& board = scene.Start();
    board.SetBoxReward(4);
    CellIndex cell;
    // The board started empty, so the only node found is the box, whichever cell it was given.
    for (int x = 0; x < 4; ++x) {
        for (int y = 0; y < 2; ++y) {
            if (board.IsExistsNodeInGrid(x, y)) cell = {x, y};
        }
    }
    auto* box = dynamic_cast<BoxBehaviour*>(board.GetNodeInGrid(cell.x, cell.y));
    ASSERT_NE(box, nullptr);
    // No frame has run since the reward was placed, so the box is still at the start of its drop.
    ASSERT_FALSE(box->IsLanded());
    EXPECT_EQ(box->Picture(), "box_shop");

    box->TouchBusy();
    EXPECT_EQ(board.GetNodeInGrid(cell.x, cell.y), box) << "still dropping";

    // Sixty frames, one second, are enough for the drop to end.
    scene.Settle();
    ASSERT_TRUE(box->IsLanded());
    box->TouchBusy();
    // Looked up again and not read through the box pointer, since opening gives the cell to the
    // vehicle.
    const NodeComponent* vehicle = board.GetNodeInGrid(cell.x, cell.y);
    ASSERT_NE(vehicle, nullptr);
    EXPECT_TRUE(vehicle->IsUnbox());
    EXPECT_EQ(vehicle->GetLevel(), 4);
    EXPECT_EQ(PlayerData::LoadLevelItemStatic(cell.x, cell.y), 4);
    EXPECT_TRUE(board.GetGridNode(cell.x, cell.y)->IsActiveCell()) << "the opened vehicle takes merges";
}

}  // namespace
}  // namespace convoy
