/*
 * Plays finger gestures on a board and checks what each becomes: a tap, a move, a swap, a return
 * flight or a deletion. Touches go in through the scene helper, Settle then lets the board finish
 * its animations, and the outcome is read back from the nodes, the saved cells and the free count.
 * Ids matter as much as levels here, because they tell a vehicle that moved from another one of
 * the same level. Saved state has to be in place before the scene starts its board.
 */
#include <gtest/gtest.h>

#include "board/board_test_scene.h"
#include "board/node_grid_component.h"
#include "core/action_event_dispatcher.h"
#include "core/action_manager_extension.h"
#include "support/wallet_balances.h"

namespace convoy {
namespace {

using platform::TouchPhase;
using platform::Vector3;
using testing::BoardScene;

// A level-1 board: (0,0) level 5, (1,0) level 5, (2,0) level 7, (0,1) level 30, (1,1) level 30,
// (3,0) free.
class GameManagerInputTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Each triple is column, row, level. The pointer is set only here, so the helpers below
        // cannot be used before the scene has started.
        board = &scene.StartSettled({{0, 0, 5}, {1, 0, 5}, {2, 0, 7}, {0, 1, 30}, {1, 1, 30}});
    }

    // Dereferences the node without a check, as PositionAt does, so the cell must be occupied.
    // Tests that expect a vehicle in a new cell assert IsExistsNodeInGrid first.
    int IdAt(int x, int y) const { return board->GetNodeInGrid(x, y)->GetId(); }
    Vector3 PositionAt(int x, int y) const { return board->GetNodeInGrid(x, y)->GetPosition(); }
    void CompleteTutorial() { PlayerData::SaveTutorial(1, true); }

    BoardScene scene;
    GameManager* board = nullptr;
};

TEST(GameManagerTap, ATouchThatNeverLeftTheSpotIsATapAndPaysAtLeastACoin) {
    BoardScene scene;
    scene.withRewardEffects = false;  // the coins then land at once, and are saved
    // Has to come before Start, which builds the board from the saved cells.
    scene.SaveCell(2, 0, 1);
    GameManager& board = scene.Start();
    scene.Settle();
    const Vector3 centre = scene.Centre(2, 0);
    scene.Touch(TouchPhase::Down, centre);
    // A shift of 0.05 on both axes, about 0.07 units in all, still counts as staying on the spot.
    // The next test moves 0.5 and gets a drag.
    scene.Touch(TouchPhase::Move, centre + Vector3{0.05f, 0.05f, 0.0f});
    scene.Touch(TouchPhase::Up, centre + Vector3{0.05f, 0.05f, 0.0f});
    scene.Settle();

    // Level 1 earns 1 a second over a 2-second cycle: a tenth of that rounds up to one coin.
    EXPECT_EQ(Wallet::Coins().value, 1.0);
    // The balance is stored as text, so a whole coin must be written without decimals.
    EXPECT_EQ(scene.prefs().getString("PlayerCoins"), "1");
    EXPECT_EQ(scene.LevelAt(2, 0), 1);
    // The small finger shift must not leave the vehicle off centre.
    EXPECT_TRUE(testing::Near(board.GetNodeInGrid(2, 0)->GetPosition(), centre));
}

TEST_F(GameManagerInputTest, ATouchThatWentAwayAndCameBackIsADropNotATap) {
    const Vector3 centre = scene.Centre(2, 0);
    const int id = IdAt(2, 0);
    scene.Touch(TouchPhase::Down, centre);
    // Half a unit is enough to start a drag, and coming back does not undo it. Comparing only the
    // down and up points would wrongly see a tap here.
    scene.Touch(TouchPhase::Move, centre + Vector3{0.5f, 0.0f, 0.0f});
    EXPECT_TRUE(board->GetGridNode(2, 0)->IsPartShown(NodeGridComponent::IconItemPart)) << "its ghost shows";
    EXPECT_TRUE(board->IsDeleteHouseArmed());
    scene.Touch(TouchPhase::Move, centre);
    scene.Touch(TouchPhase::Up, centre);
    scene.Settle();

    EXPECT_EQ(Wallet::Coins().value, 0.0) << "no tap reward";
    // The vehicle has the same level as the cell it is dropped on, because that cell is its own. A
    // merge rule that looked at levels alone would match it with itself.
    EXPECT_EQ(IdAt(2, 0), id) << "dropped on itself it stays, unmerged";
    EXPECT_TRUE(testing::Near(PositionAt(2, 0), centre));
    EXPECT_FALSE(board->GetGridNode(2, 0)->IsPartShown(NodeGridComponent::IconItemPart));
    EXPECT_FALSE(board->IsDeleteHouseArmed());
    EXPECT_TRUE(board->IsBoardReady());
}

TEST_F(GameManagerInputTest, ADraggedVehicleFollowsTheFingerAndLightsItsMergePartners) {
    const Vector3 centre = scene.Centre(0, 0);
    // Gripping off centre separates two behaviours: keeping the grip offset puts the vehicle at
    // centre + (0, -1), while snapping to the finger would put it at centre + (0.3, -0.8).
    const Vector3 grip = centre + Vector3{0.3f, 0.2f, 0.0f};
    scene.Touch(TouchPhase::Down, grip);
    scene.Touch(TouchPhase::Move, grip + Vector3{0.0f, -1.0f, 0.0f});

    EXPECT_TRUE(testing::Near(PositionAt(0, 0), centre + Vector3{0.0f, -1.0f, 0.0f}))
        << "held where it was gripped";
    // Of the three cells checked, only (1,0) holds another level 5. The cell at (0,0) is the held
    // vehicle's own, and (2,0) is level 7.
    EXPECT_TRUE(board->GetGridNode(1, 0)->IsPartShown(NodeGridComponent::OutlinePart));
    EXPECT_FALSE(board->GetGridNode(0, 0)->IsPartShown(NodeGridComponent::OutlinePart));
    EXPECT_FALSE(board->GetGridNode(2, 0)->IsPartShown(NodeGridComponent::OutlinePart));

    scene.Touch(TouchPhase::Up, grip + Vector3{0.0f, -1.0f, 0.0f});
    // Checked without Settle, so the outline has to go out with the lift and not when the board
    // comes to rest.
    EXPECT_FALSE(board->GetGridNode(1, 0)->IsPartShown(NodeGridComponent::OutlinePart));
}

TEST_F(GameManagerInputTest, DroppingOnAnEmptyCellMovesTheVehicleThere) {
    const int id = IdAt(2, 0);
    scene.DragCell(2, 0, 3, 0);
    scene.Settle();

    ASSERT_TRUE(board->IsExistsNodeInGrid(3, 0));
    // The same id shows that the node itself moved and was not replaced by a new one of equal
    // level.
    EXPECT_EQ(IdAt(3, 0), id);
    EXPECT_FALSE(board->IsExistsNodeInGrid(2, 0));
    EXPECT_TRUE(testing::Near(PositionAt(3, 0), scene.Centre(3, 0)));
    // A saved level of -1 marks an empty cell. Without it the vehicle would be loaded twice, in
    // its old and its new cell.
    EXPECT_EQ(PlayerData::LoadLevelItemStatic(2, 0), -1);
    EXPECT_EQ(PlayerData::LoadLevelItemStatic(3, 0), 7);
    EXPECT_EQ(board->GetFreeIndexGrid(), (CellIndex{2, 0})) << "the old cell is the one free cell";
}

struct SwapCase {
    int fromX, fromY, toX, toY;
    const char* why;
};

const SwapCase kSwaps[] = {
    {2, 0, 0, 0, "different levels trade places"},
    {0, 1, 1, 1, "two level-30 vehicles cannot merge, so they trade places"},
};

TEST_F(GameManagerInputTest, DroppingOnAVehicleThatCannotMergeSwapsThem) {
    // Both cases run on one board. They touch separate pairs of cells, so the first swap does not
    // disturb the second.
    for (const auto& c : kSwaps) {
        SCOPED_TRACE(c.why);
        // Ids and levels are read before the drag, since afterwards the same coordinates name the
        // other vehicle.
        const int held = IdAt(c.fromX, c.fromY);
        const int other = IdAt(c.toX, c.toY);
        const int heldLevel = scene.LevelAt(c.fromX, c.fromY);
        const int otherLevel = scene.LevelAt(c.toX, c.toY);
        scene.DragCell(c.fromX, c.fromY, c.toX, c.toY);
        scene.Settle();

        // In the level-30 case both levels are equal before and after, so only the ids can prove
        // that the two traded places.
        EXPECT_EQ(IdAt(c.toX, c.toY), held);
        EXPECT_EQ(IdAt(c.fromX, c.fromY), other);
        EXPECT_TRUE(testing::Near(PositionAt(c.toX, c.toY), scene.Centre(c.toX, c.toY)));
        EXPECT_TRUE(testing::Near(PositionAt(c.fromX, c.fromY), scene.Centre(c.fromX, c.fromY)));
        // The node keeps its own index, which must follow the swap. Both cases stay within one
        // row, so checking the column is enough.
        EXPECT_EQ(board->GetNodeInGrid(c.toX, c.toY)->GetIndexX(), c.toX);
        EXPECT_EQ(board->GetNodeInGrid(c.fromX, c.fromY)->GetIndexX(), c.fromX);
        EXPECT_EQ(PlayerData::LoadLevelItemStatic(c.toX, c.toY), heldLevel);
        EXPECT_EQ(PlayerData::LoadLevelItemStatic(c.fromX, c.fromY), otherLevel);
        // Five vehicles stand on six usable cells, and a swap neither frees nor takes one.
        EXPECT_EQ(board->FreeCount(), 1);
        EXPECT_TRUE(board->IsBoardReady());
    }
}

TEST_F(GameManagerInputTest, ADropOffTheBoardOrOnAnUnusableCellReturnsTheVehicle) {
    // The first target lies three units left of the first column. The second is a grid position
    // beyond the six cells this board can use.
    for (const Vector3 target : {scene.Centre(0, 0) + Vector3{-3.0f, 0.0f, 0.0f}, scene.Centre(3, 1)}) {
        const int id = IdAt(2, 0);
        scene.Drag(2, 0, target);
        EXPECT_FALSE(board->IsBoardReady()) << "input waits while it flies back";
        scene.Settle();
        EXPECT_EQ(IdAt(2, 0), id);
        EXPECT_TRUE(testing::Near(PositionAt(2, 0), scene.Centre(2, 0)));
        EXPECT_TRUE(board->IsBoardReady());
    }
}

TEST(GameManagerInteract, WithMergingSwitchedOffSameLevelsSwapInstead) {
    BoardScene scene;
    // The dispatcher is in the scene before the board starts, ready for the events posted below.
    scene.engine().createObject("bus").addComponent<ActionEventDispatcher>();
    scene.SaveCell(0, 0, 5);
    scene.SaveCell(1, 0, 5);
    GameManager& board = scene.Start();
    scene.Settle();
    const int held = board.GetNodeInGrid(0, 0)->GetId();

    ActionManagerExtension::PostActionEvent(nullptr, ActionEnums::ActionID::SetStateInteractGame, false);
    scene.DragCell(0, 0, 1, 0);
    scene.Settle();

    EXPECT_EQ(scene.LevelAt(0, 0), 5);
    EXPECT_EQ(scene.LevelAt(1, 0), 5);
    // Two vehicles of equal level look the same by level, so the id is what shows that the held
    // one came back to its own cell.
    EXPECT_EQ(board.GetNodeInGrid(0, 0)->GetId(), held) << "nothing merges or trades places";

    ActionManagerExtension::PostActionEvent(nullptr, ActionEnums::ActionID::SetStateInteractGame, true);
    // Repeating the same drag with the switch on gives 5 + 5 = one level 6, which shows that the
    // switch and not the gesture held the merge back.
    scene.DragCell(0, 0, 1, 0);
    scene.Settle();
    EXPECT_EQ(scene.LevelAt(1, 0), 6);
}

struct DeleteCase {
    bool tutorialDone;
    bool deleted;
    const char* why;
};

const DeleteCase kDeletes[] = {
    {true, true, "a player who has finished the first tutorial can throw a vehicle away"},
    {false, false, "a new player cannot lose a vehicle to the delete house"},
};

TEST(GameManagerDelete, TheDeleteHouseTakesVehiclesOnlyAfterTheFirstTutorial) {
    for (const auto& c : kDeletes) {
        SCOPED_TRACE(c.why);
        // A fresh scene for each case, because the tutorial flag must be stored before Start and
        // one case removes the only vehicle.
        BoardScene scene;
        scene.SaveCell(0, 0, 3);
        if (c.tutorialDone) scene.prefs().setInt("TutorialId-1", 1);
        GameManager& board = scene.Start();
        scene.Settle();

        scene.Drag(0, 0, board.DeleteHousePosition());
        scene.Settle();
        EXPECT_EQ(board.IsExistsNodeInGrid(0, 0), !c.deleted);
        EXPECT_EQ(PlayerData::LoadLevelItemStatic(0, 0), c.deleted ? -1 : 3);
        // Six usable cells with one vehicle leave 5 free, and deleting it makes that 6.
        EXPECT_EQ(board.FreeCount(), c.deleted ? 6 : 5);
        EXPECT_EQ(Wallet::Coins().value, 0.0) << "deleting pays nothing";
        EXPECT_FALSE(board.IsDeleteHouseArmed());
    }
}

struct CancelCase {
    void (*cancel)(GameManager&);
    void (*resume)(GameManager&);
    const char* why;
};

// Lambdas without captures convert to plain function pointers. They take the board as an argument
// because each case builds its own.
const CancelCase kCancels[] = {
    {[](GameManager& board) { board.DisableTouch(); }, [](GameManager& board) { board.EnableTouch(); },
     "a panel opens under the finger"},
    {[](GameManager& board) { board.onApplicationPause(true); },
     [](GameManager& board) { board.onApplicationPause(false); }, "the game loses the focus"},
};

TEST(GameManagerCancel, LettingGoMidDragSendsTheVehicleBackToItsCell) {
    for (const CancelCase& c : kCancels) {
        SCOPED_TRACE(c.why);
        BoardScene scene;
        GameManager* board = &scene.StartSettled({{0, 0, 5}, {2, 0, 7}});
        const Vector3 centre = scene.Centre(2, 0);
        scene.Touch(TouchPhase::Down, centre);
        scene.Touch(TouchPhase::Move, scene.Centre(3, 0));
        // Without a real hold the cancel would have nothing to end, and the checks below would
        // pass for the wrong reason.
        ASSERT_TRUE(board->IsHolding());

        c.cancel(*board);
        // The finger goes on after the cancel and lifts over the free cell (3,0). Had the hold
        // survived, the vehicle would land there.
        scene.Touch(TouchPhase::Move, scene.Centre(3, 1));
        scene.Touch(TouchPhase::Up, scene.Centre(3, 0));
        scene.Settle();

        EXPECT_FALSE(board->IsHolding());
        EXPECT_FALSE(board->IsExistsNodeInGrid(3, 0)) << "the late lift does not drop it";
        EXPECT_EQ(scene.LevelAt(2, 0), 7);
        EXPECT_TRUE(testing::Near(board->GetNodeInGrid(2, 0)->GetPosition(), centre));
        EXPECT_FALSE(board->GetGridNode(2, 0)->IsPartShown(NodeGridComponent::IconItemPart));
        EXPECT_FALSE(board->GetGridNode(0, 0)->IsPartShown(NodeGridComponent::OutlinePart));
        EXPECT_FALSE(board->IsDeleteHouseArmed());
        EXPECT_TRUE(board->IsBoardReady());
        // Two vehicles remain, so the free count is the maximum less two. Releasing the home cell
        // twice would raise it, and claiming (3,0) would lower it.
        EXPECT_EQ(board->FreeCount(), board->MaxNodeActive() - 2) << "no cell freed or taken twice";

        c.resume(*board);
        scene.DragCell(2, 0, 3, 0);
        scene.Settle();
        EXPECT_EQ(scene.LevelAt(3, 0), 7) << "the board takes touches again";
    }
}

TEST_F(GameManagerInputTest, WhilePanelIsOpenANewTouchHoldsNothing) {
    // Touch is switched off before the finger goes down, unlike the cancel cases above, where a
    // hold is already under way.
    board->DisableTouch();
    scene.DragCell(2, 0, 3, 0);
    scene.Settle();
    EXPECT_EQ(scene.LevelAt(2, 0), 7);
    EXPECT_FALSE(board->IsExistsNodeInGrid(3, 0));
}

}  // namespace
}  // namespace convoy
