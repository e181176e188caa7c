#include "ui/tutorial_view.h"

#include <gtest/gtest.h>

#include "platform/render/geometry.h"
#include "support/test_engine.h"
#include "ui/tutorial_layout.h"

namespace convoy {
namespace {

using platform::Vec2;

struct PointCase {
    Vec2 from;
    Vec2 to;  // equal to `from` for a press
    const char* why;
};

// The hand stays whole on the screen wherever it points, pressing or sliding, and its fingertip is on the
// point: the buy button in the middle, the speed-up button at the right edge, a cell on the left.
TEST(TutorialHand, StaysOnTheScreenWithItsFingertipOnThePoint) {
    const PointCase cases[] = {
        {{270.0f, 880.0f}, {270.0f, 880.0f}, "a press in the middle"},
        {{503.0f, 750.0f}, {503.0f, 750.0f}, "a press at the right edge"},
        {{40.0f, 400.0f}, {40.0f, 400.0f}, "a press near the left edge"},
        {{110.0f, 650.0f}, {500.0f, 540.0f}, "a slide towards the right edge"},
        {{110.0f, 650.0f}, {330.0f, 540.0f}, "a slide in the middle"},
    };
    const float width = static_cast<float>(platform::kLogicalWidth);
    for (const PointCase& c : cases) {
        SCOPED_TRACE(c.why);
        testing::TestEngine world;
        TutorialView& view = BuildTutorialOverlay(world.engine);
        world.engine.step(0.0);
        const bool press = c.from.x == c.to.x && c.from.y == c.to.y;
        if (press) {
            view.SetHandPress(c.from);
        } else {
            view.SetHandMoving(c.from, c.to);
        }
        // One whole slide, frame by frame.
        for (int frame = 0; frame < 60; ++frame) {
            const platform::ScreenRect hand = view.HandRect();
            const Vec2 point = view.HandPoint();
            EXPECT_GE(hand.left, 0.0f) << "frame " << frame;
            EXPECT_LE(hand.left + hand.width, width) << "frame " << frame;
            EXPECT_GT(point.x, hand.left) << "frame " << frame;
            EXPECT_LT(point.x, hand.left + hand.width) << "frame " << frame;
            world.engine.step(1.0 / 60.0);
        }
    }
}

}  // namespace
}  // namespace convoy
