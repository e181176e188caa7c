/*
 * Checks what the player sees on the board, and that window touches reach it only when no panel is
 * in the way. Finger sends a touch through the router as a real window touch would go, while the
 * other tests use the scene's touch helpers. Pictures, sizes and sorting orders are read from the
 * sprite renderers. A vehicle's order rises while it is held or flying back, and must drop to its
 * resting value once the board settles.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>

#include "board/board_test_scene.h"
#include "board/node_grid_component.h"
#include "core/draw_order.h"
#include "platform/render/camera_rig.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/touch_router.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_rect.h"

namespace convoy {
namespace {

using platform::SpriteRenderer;
using platform::TouchPhase;
using platform::Vector3;
using testing::BoardScene;

// A level-1 board: (0,0) and (1,0) level 5, (2,0) level 7.
class GameManagerLookTest : public ::testing::Test {
  protected:
    void SetUp() override { board = &scene.StartSettled({{0, 0, 5}, {1, 0, 5}, {2, 0, 7}}); }

    // A finger on the window at the place of a world point.
    void Finger(TouchPhase phase, Vector3 world) {
        platform::Engine& engine = scene.engine();
        // The router takes window points, so the world point goes through the main camera first.
        // The frame that follows gives the board a turn to act on the touch.
        router.route(engine, {phase, platform::MainCamera(engine).worldToScreen({world.x, world.y})});
        scene.Frames(1);
    }
    SpriteRenderer& SpriteAt(int x, int y) const {
        // Needs an occupied cell whose node has a sprite renderer, as neither pointer is checked.
        return *board->GetNodeInGrid(x, y)->getComponent<SpriteRenderer>();
    }
    // The highest order of any board picture but those of the node in (x, y).
    int HighestOrderBesides(int x, int y) {
        const platform::SceneObject& held = board->GetNodeInGrid(x, y)->sceneObject();
        // Starting from the smallest int lets even negative orders count.
        int highest = INT_MIN;
        for (const auto* sprite : scene.engine().findObjectsOfType<SpriteRenderer>()) {
            // Compared by scene object and not by cell, so the cell picture under the held vehicle
            // is still counted.
            if (&sprite->sceneObject() != &held) highest = std::max(highest, sprite->sortingOrder);
        }
        return highest;
    }

    BoardScene scene;
    GameManager* board = nullptr;
    platform::TouchRouter router;
};

TEST_F(GameManagerLookTest, AWindowTouchReachesTheBoardAndMerges) {
    Finger(TouchPhase::Down, scene.Centre(0, 0));
    EXPECT_EQ(router.owner(), platform::TouchRouter::Owner::World);
    EXPECT_TRUE(board->IsHolding());
    // The finger is moved only halfway, so the lift itself has to carry the position that picks
    // the drop cell.
    Finger(TouchPhase::Move, platform::Lerp(scene.Centre(0, 0), scene.Centre(1, 0), 0.5f));
    Finger(TouchPhase::Up, scene.Centre(1, 0));
    scene.Settle();

    EXPECT_EQ(scene.LevelAt(0, 0), -1);
    EXPECT_EQ(scene.LevelAt(1, 0), 6);
}

TEST_F(GameManagerLookTest, APanelOverTheBoardKeepsTheFingerOffIt) {
    platform::SceneObject& panel = scene.engine().createObject("Panel");
    // Stretched over its parent and given an image, the panel lies under the finger wherever it
    // touches the board.
    panel.addComponent<platform::UiRect>().stretchToParent();
    panel.addComponent<platform::UiImage>(platform::kBlack);
    Finger(TouchPhase::Down, scene.Centre(0, 0));
    Finger(TouchPhase::Move, scene.Centre(1, 0));
    Finger(TouchPhase::Up, scene.Centre(1, 0));
    scene.Settle();

    EXPECT_EQ(router.owner(), platform::TouchRouter::Owner::None);
    // Had the drag come through, these cells would read -1 and 6, as in the test before.
    EXPECT_EQ(scene.LevelAt(0, 0), 5);
    EXPECT_EQ(scene.LevelAt(1, 0), 5);
}

TEST_F(GameManagerLookTest, VehiclesShowTheirLevelsPictureSizedToTheCell) {
    EXPECT_EQ(SpriteAt(0, 0).picture, "vehicle_05");
    EXPECT_EQ(SpriteAt(2, 0).picture, "vehicle_07");
    // The lower bound matters, because a size left at zero would pass the width check below.
    EXPECT_GT(SpriteAt(0, 0).size.x, 0.0f);
    EXPECT_LE(SpriteAt(0, 0).size.x, board->_WidthOffset);
    EXPECT_GT(SpriteAt(0, 0).sortingOrder,
              board->GetGridNode(0, 0)->getComponent<SpriteRenderer>()->sortingOrder)
        << "a vehicle sits over its cell";
}

TEST_F(GameManagerLookTest, ABoughtVehicleComesInACrateAndOpensIntoItsPicture) {
    board->SetBoxReward(2);
    // Keeps its default value if no closed crate turns up, and the assertion after the loops stops
    // the test before that value is used as a cell.
    CellIndex crate;
    for (int x = 0; x < board->Columns(); ++x) {
        for (int y = 0; y < board->Rows(); ++y) {
            const NodeComponent* node = board->GetNodeInGrid(x, y);
            // SetBoxReward is not told a cell, so the crate is found as the one node that is not
            // unboxed yet.
            if (node != nullptr && !node->IsUnbox()) crate = {x, y};
        }
    }
    ASSERT_NE(crate, CellIndex{});
    EXPECT_EQ(SpriteAt(crate.x, crate.y).picture, "box_shop");
    scene.Settle();  // it has landed

    // Down and up at the same point make a tap, which opens the crate and does not drag it.
    scene.Touch(TouchPhase::Down, scene.Centre(crate.x, crate.y));
    scene.Touch(TouchPhase::Up, scene.Centre(crate.x, crate.y));
    scene.Settle();
    ASSERT_TRUE(board->GetNodeInGrid(crate.x, crate.y)->IsUnbox());
    EXPECT_EQ(SpriteAt(crate.x, crate.y).picture, "vehicle_02");
}

TEST_F(GameManagerLookTest, TheDraggedVehicleDrawsOverEverythingUntilItSettles) {
    // Read before the first touch, so it is the order that later settled vehicles are compared
    // with.
    const int resting = SpriteAt(2, 0).sortingOrder;
    scene.Touch(TouchPhase::Down, scene.Centre(2, 0));
    scene.Touch(TouchPhase::Move, scene.Centre(2, 0) + Vector3{0.0f, -0.6f, 0.0f});
    EXPECT_GT(SpriteAt(2, 0).sortingOrder, HighestOrderBesides(2, 0));

    // Dropped off the board, it flies back to its cell, still over the others, and then sits among them.
    scene.Touch(TouchPhase::Up, {0.0f, -7.5f, 0.0f});
    // No Settle has run since the lift, so this sees the vehicle during its flight home.
    EXPECT_GT(SpriteAt(2, 0).sortingOrder, HighestOrderBesides(2, 0));
    scene.Settle();
    EXPECT_EQ(SpriteAt(2, 0).sortingOrder, resting);

    scene.DragCell(2, 0, 3, 0);
    scene.Settle();
    EXPECT_EQ(SpriteAt(3, 0).sortingOrder, resting) << "a vehicle moved to a free cell sits among the others";
    scene.DragCell(0, 0, 1, 0);
    scene.Settle();
    EXPECT_EQ(SpriteAt(1, 0).sortingOrder, resting) << "the merged vehicle";
    // Inactive sprites are searched too, since a hidden part left with a raised order would draw
    // over the others the next time it is shown.
    for (const auto* sprite :
         scene.engine().findObjectsOfType<SpriteRenderer>(platform::FindMode::IncludeInactive)) {
        EXPECT_LT(sprite->sortingOrder, DrawOrder::HeldLift)
            << sprite->sceneObject().name() << " left lifted";
    }
}

TEST(GameManagerLook, TheDeleteHouseShowsOnlyOnceItCanDelete) {
    for (const bool tutorialDone : {false, true}) {
        SCOPED_TRACE(tutorialDone ? "after the first tutorial" : "a new player");
        BoardScene scene;
        // Saved before Start, because the house's visibility is checked straight after the board
        // starts.
        PlayerData::SaveTutorial(1, tutorialDone);
        scene.SaveCell(0, 0, 3);
        GameManager& board = scene.Start();
        const SpriteRenderer* house = nullptr;
        for (const platform::SceneObject* child : board.sceneObject().children()) {
            // The house is found by its object name among the board's direct children, so renaming
            // or nesting it makes the assertion below fail.
            if (child->name() == "DeleteHouse") house = child->getComponent<SpriteRenderer>();
        }
        ASSERT_NE(house, nullptr);
        EXPECT_EQ(house->enabled(), tutorialDone);
        scene.Touch(TouchPhase::Down, scene.Centre(0, 0));
        scene.Touch(TouchPhase::Move, scene.Centre(0, 0) + Vector3{0.0f, -1.0f, 0.0f});
        // The house is armed even for a new player. Being armed and being shown are separate
        // states, and a drag must not switch the picture on.
        ASSERT_TRUE(board.IsDeleteHouseArmed());
        EXPECT_EQ(house->enabled(), tutorialDone) << "armed by a drag";
    }
}

}  // namespace
}  // namespace convoy
