#include "ui/safe_zone_mover.h"

#include <gtest/gtest.h>

#include "platform/ui/safe_area.h"
#include "platform/ui/ui_rect.h"
#include "support/test_engine.h"
#include "support/test_services.h"

namespace convoy {
namespace {

using platform::UiRect;
using platform::Vec2;

// A 1080 × 2340 phone with a 120-pixel notch, and the canvas units (960 over 2340 a pixel) it comes to.
platform::DisplayInfo NotchedPhone() {
    platform::DisplayInfo display;
    display.widthPixels = display.safeWidth = 1080.0f;
    display.heightPixels = 2340.0f;
    display.safeHeight = 2340.0f - 120.0f;
    return display;
}
constexpr float kNotchUnits = 120.0f * 960.0f / 2340.0f;

class SafeZoneMoverTest : public ::testing::Test {
  protected:
    UiRect& Element(Vec2 anchorMin, Vec2 anchorMax, Vec2 position = {}) {
        UiRect& rect = tester.engine.createObject("Element").addComponent<UiRect>();
        rect.anchorMin = anchorMin;
        rect.anchorMax = anchorMax;
        rect.anchoredPosition = position;
        rect.size = {0.0f, 120.0f};
        return rect;
    }

    testing::TestServices services;
    testing::TestEngine tester;
    platform::SimulatedDisplayScope phone{NotchedPhone()};
};

TEST_F(SafeZoneMoverTest, BarsOnTheEdgeMoveInAndFollowTheDisplayWithoutDrifting) {
    testing::LogCapture log;
    UiRect& top = Element({0.0f, 1.0f}, {1.0f, 1.0f});
    UiRect& bottom = Element({0.0f, 0.0f}, {1.0f, 0.0f});
    auto& topMover = top.sceneObject().addComponent<SafeZoneMover>();
    bottom.sceneObject().addComponent<SafeZoneMover>();
    EXPECT_NEAR(top.anchoredPosition.y, -kNotchUnits, 1e-3f);
    EXPECT_FLOAT_EQ(bottom.anchoredPosition.y, 0.0f);
    EXPECT_TRUE(log.contains("AlignTop"));

    topMover.Align();
    topMover.Align();
    EXPECT_NEAR(top.anchoredPosition.y, -kNotchUnits, 1e-3f) << "aligning again sets, never adds";

    // The phone reports a home bar late: both move at the next alignment, a second after waking.
    platform::DisplayInfo later = NotchedPhone();
    later.safeY = 60.0f;
    later.safeHeight -= 60.0f;
    platform::SimulatedDisplayScope late(later);
    tester.engine.step(1.1);
    EXPECT_NEAR(top.anchoredPosition.y, -kNotchUnits, 1e-3f);
    EXPECT_NEAR(bottom.anchoredPosition.y, 60.0f * 960.0f / 2340.0f, 1e-3f);
}

TEST_F(SafeZoneMoverTest, ABarTheLayoutSetOffTheEdgeKeepsItsPlace) {
    UiRect& bar = Element({0.0f, 1.0f}, {1.0f, 1.0f}, {0.0f, -80.0f});
    bar.sceneObject().addComponent<SafeZoneMover>().Align();
    EXPECT_FLOAT_EQ(bar.anchoredPosition.y, -80.0f);
}

TEST_F(SafeZoneMoverTest, AFullScreenPanelFillsTheSafePart) {
    UiRect& panel = tester.engine.createObject("Panel").addComponent<UiRect>();
    panel.stretchToParent();
    panel.sceneObject().addComponent<SafeZoneMover>();
    EXPECT_EQ(panel.anchorMin, (Vec2{0.0f, 0.0f}));
    EXPECT_EQ(panel.anchorMax, (Vec2{0.0f, 0.0f}));
    EXPECT_EQ(panel.pivot, (Vec2{0.0f, 0.0f}));
    EXPECT_NEAR(panel.anchoredPosition.x, 0.0f, 1e-3f);
    EXPECT_NEAR(panel.anchoredPosition.y, 0.0f, 1e-3f);
    EXPECT_NEAR(panel.size.x, 1080.0f * 960.0f / 2340.0f, 1e-3f);
    EXPECT_NEAR(panel.size.y, 960.0f - kNotchUnits, 1e-3f);
    EXPECT_NEAR(panel.screenRect().top, kNotchUnits, 1e-2f);
}

TEST_F(SafeZoneMoverTest, SetOffsetMovesByTheChangeOnly) {
    UiRect& bar = Element({0.0f, 1.0f}, {1.0f, 1.0f}, {0.0f, -80.0f});
    auto& mover = bar.sceneObject().addComponent<SafeZoneMover>();
    mover.SetOffset(30.0f);
    EXPECT_FLOAT_EQ(bar.anchoredPosition.y, -110.0f);
    mover.SetOffset(30.0f);
    EXPECT_FLOAT_EQ(bar.anchoredPosition.y, -110.0f);
    mover.SetOffset(0.0f);
    EXPECT_FLOAT_EQ(bar.anchoredPosition.y, -80.0f);
}

TEST_F(SafeZoneMoverTest, WithoutARectNothingMoves) {
    platform::SceneObject& bare = tester.engine.createObject("Bare");
    bare.addComponent<SafeZoneMover>().Align();
    bare.addComponent<TopSafeArea>().Apply();
    tester.engine.step(3.5);
    EXPECT_EQ(bare.getComponent<UiRect>(), nullptr);
}

TEST_F(SafeZoneMoverTest, TopSafeAreaMovesOnceInCanvasUnitsHoweverOftenItIsShown) {
    UiRect& badge = Element({0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -40.0f});
    badge.sceneObject().addComponent<TopSafeArea>();
    EXPECT_NEAR(TopSafeArea::TopInset(), kNotchUnits, 1e-3f);
    for (int shown = 0; shown < 3; ++shown) {
        badge.sceneObject().setActive(false);
        badge.sceneObject().setActive(true);
    }
    EXPECT_NEAR(badge.anchoredPosition.y, -40.0f - kNotchUnits, 1e-3f);
}

}  // namespace
}  // namespace convoy
