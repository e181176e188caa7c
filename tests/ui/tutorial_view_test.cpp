#include "ui/tutorial_view.h"

#include <gtest/gtest.h>

#include "platform/render/geometry.h"
#include "platform/ui/safe_area.h"
#include "platform/ui/ui_rect.h"
#include "support/test_engine.h"
#include "support/test_services.h"
#include "ui/safe_zone_mover.h"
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

// Near the bottom row the hand points a little higher, so the banner ad's strip never hides it; with a
// notch it still lands where it is told, though its holder is cut down to the safe part of the screen.
TEST(TutorialHand, KeepsClearOfTheBannerStripAndFindsItsPointUnderANotch) {
    struct Case {
        float notchTop;
        float notchBottom;
        Vec2 point;
        bool lifted;
        const char* why;
    };
    const Case cases[] = {
        {0.0f, 0.0f, {270.0f, 500.0f}, false, "in the middle of the screen: on the point"},
        {0.0f, 0.0f, {322.0f, 832.0f}, true, "the buy button's icon: a little higher"},
        {0.0f, 0.0f, {270.0f, 950.0f}, true, "under the strip itself"},
        {60.0f, 40.0f, {270.0f, 500.0f}, false, "a notched phone, in the middle"},
        {60.0f, 40.0f, {322.0f, 792.0f}, true, "a notched phone's buy button, moved up by the home bar"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        testing::TestServices services;
        testing::TestEngine world;
        platform::SimulatedDisplayScope phone(platform::NotchedDisplay(c.notchTop, c.notchBottom));
        TutorialView& view = BuildTutorialOverlay(world.engine);
        // As the game does for every panel laid out on the screen.
        view.sceneObject().addComponent<SafeZoneMover>();
        world.engine.step(0.0);
        view.SetHandPress(c.point);
        const platform::UiRect* hand = nullptr;
        for (const auto* rect : world.engine.findObjectsOfType<platform::UiRect>())
            if (rect->sceneObject().name() == "Hand") hand = rect;
        ASSERT_NE(hand, nullptr);
        for (int frame = 0; frame < 30; ++frame) {
            const platform::ScreenRect at = view.HandRect();
            const Vec2 tip{at.left + hand->pivot.x * at.width, at.top + (1.0f - hand->pivot.y) * at.height};
            EXPECT_LE(at.top + at.height, TutorialView::BannerStripTop() + 1e-3f) << "frame " << frame;
            EXPECT_NEAR(tip.x, c.point.x, 1e-3f) << "frame " << frame;
            EXPECT_NEAR(tip.y, view.HandPoint().y, 1e-3f) << "frame " << frame;
            world.engine.step(1.0 / 60.0);
        }
        EXPECT_EQ(view.HandPoint().y < c.point.y, c.lifted);
    }
}

}  // namespace
}  // namespace convoy
