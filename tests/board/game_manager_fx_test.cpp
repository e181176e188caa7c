#include <gtest/gtest.h>

#include <vector>

#include "board/board_test_scene.h"

namespace convoy {
namespace {

using testing::BoardScene;

struct MoveCase {
    int fromX, fromY, toX, toY;
    int movingX, movingY;  // the cell whose vehicle is under way after the drop
    const char* why;
};

const MoveCase kMoves[] = {
    {2, 0, 3, 1, 2, 0, "back to its cell from an unusable one"},
    {2, 0, 0, 0, 2, 0, "the other vehicle of a swap"},
    {0, 0, 1, 0, 1, 0, "two vehicles stepping apart to merge"},
};

// Where the moving vehicle is, frame by frame, after the drop of `move`; with `volley`, its weapon fires
// (the tap effect) on the first frame.
std::vector<platform::Vector3> MoveTrace(const MoveCase& move, bool volley) {
    BoardScene scene;
    scene.SaveCell(0, 0, 5);
    scene.SaveCell(1, 0, 5);
    scene.SaveCell(2, 0, 7);
    GameManager& board = scene.Start();
    scene.Settle();
    scene.DragCell(move.fromX, move.fromY, move.toX, move.toY);
    EXPECT_FALSE(board.IsBoardReady()) << "still under way";
    NodeComponent* moving = board.GetNodeInGrid(move.movingX, move.movingY);
    if (moving == nullptr) return {};
    if (volley) board.FxTapNode(moving->sceneObject(), nullptr);
    std::vector<platform::Vector3> trace;
    for (int frame = 0; frame < 5; ++frame) {
        scene.Frames(1);
        trace.push_back(moving->GetPosition());
    }
    return trace;
}

// A volley swells its vehicle through the tap effect; a vehicle still flying to a cell must get there in
// its own time.
TEST(GameManagerFx, AVolleyDuringAMoveLeavesTheMoveAsItWas) {
    for (const auto& c : kMoves) {
        SCOPED_TRACE(c.why);
        const std::vector<platform::Vector3> calm = MoveTrace(c, false);
        const std::vector<platform::Vector3> fired = MoveTrace(c, true);
        ASSERT_EQ(fired.size(), calm.size());
        ASSERT_FALSE(calm.empty());
        for (std::size_t frame = 0; frame < calm.size(); ++frame) {
            SCOPED_TRACE(frame);
            EXPECT_TRUE(testing::Near(fired[frame], calm[frame]));
        }
    }
}

TEST(GameManagerFx, ATapOnAVehicleAtRestSwellsItAndSettlesBack) {
    BoardScene scene;
    scene.SaveCell(2, 0, 7);
    GameManager& board = scene.Start();
    scene.Settle();
    NodeComponent& vehicle = *board.GetNodeInGrid(2, 0);
    // Between its own volleys and mining cycles.
    for (int frame = 0; frame < 60 && scene.engine().tweens().isTweening(vehicle.sceneObject()); ++frame)
        scene.Frames(1);
    ASSERT_FALSE(scene.engine().tweens().isTweening(vehicle.sceneObject()));
    bool done = false;
    board.FxTapNode(vehicle.sceneObject(), [&done] { done = true; });
    EXPECT_GT(vehicle.transform().localScale().x, 1.2f);
    scene.Settle();
    EXPECT_TRUE(done);
    EXPECT_TRUE(testing::Near(vehicle.transform().localScale(), {1.0f, 1.0f, 1.0f}));
}

}  // namespace
}  // namespace convoy
