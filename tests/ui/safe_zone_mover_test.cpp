/*
 * Checks, on a simulated phone with a notch at its top, how SafeZoneMover, TopSafeArea and
 * WindowInsidePanel shift UI rects into the usable part of the screen. The tests build rects on
 * the fixture's engine, add the component under test and compare position, size or scale with
 * values worked out in canvas units. The phone is simulated before a test adds its components, so
 * their first alignment already sees the notch. Repeated alignments, a display that changes later
 * and a panel that shrinks and grows back show that the results are set from the layout's values
 * and do not add up.
 */
#include "ui/safe_zone_mover.h"

#include <gtest/gtest.h>

#include "ads/banner_overlay.h"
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
    // safeY keeps its default and counts from the bottom, so the 120 rows missing from the 2340
    // lie at the top.
    display.safeHeight = 2340.0f - 120.0f;
    return display;
}
constexpr float kNotchUnits = 120.0f * 960.0f / 2340.0f;

class SafeZoneMoverTest : public ::testing::Test {
  protected:
    // The engine owns the new object, so the reference holds only while tester and that object
    // live. Anchors with a y of 1 tie the rect to the top edge, with 0 to the bottom one.
    UiRect& Element(Vec2 anchorMin, Vec2 anchorMax, Vec2 position = {}) {
        UiRect& rect = tester.engine.createObject("Element").addComponent<UiRect>();
        rect.anchorMin = anchorMin;
        rect.anchorMax = anchorMax;
        rect.anchoredPosition = position;
        rect.size = {0.0f, 120.0f};
        return rect;
    }

    // Members are destroyed in reverse order: the simulated display ends first, then the engine
    // with its objects, and the services last, so they outlive the engine.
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
    // Down is negative from the top edge, so the bar goes from 0 to about -49.23. Nothing covers
    // the bottom edge yet, so that bar stays.
    EXPECT_NEAR(top.anchoredPosition.y, -kNotchUnits, 1e-3f);
    EXPECT_FLOAT_EQ(bottom.anchoredPosition.y, 0.0f);
    EXPECT_TRUE(log.contains("AlignTop"));

    topMover.Align();
    topMover.Align();
    EXPECT_NEAR(top.anchoredPosition.y, -kNotchUnits, 1e-3f) << "aligning again sets, never adds";

    // The phone reports a home bar late: both move at the next alignment, a second after waking.
    platform::DisplayInfo later = NotchedPhone();
    later.safeY = 60.0f;
    // The height must shrink with the raised bottom to leave the notch as it was: 60 + 2160 + 120
    // = 2340.
    later.safeHeight -= 60.0f;
    platform::SimulatedDisplayScope late(later);
    // Nobody calls Align here: the movers' own delayed alignment has to pick up the new display.
    // The 60 pixels come to about 24.62 units.
    tester.engine.step(1.1);
    EXPECT_NEAR(top.anchoredPosition.y, -kNotchUnits, 1e-3f);
    EXPECT_NEAR(bottom.anchoredPosition.y, 60.0f * 960.0f / 2340.0f, 1e-3f);
}

TEST_F(SafeZoneMoverTest, ABarTheLayoutSetOffTheEdgeKeepsItsPlace) {
    UiRect& bar = Element({0.0f, 1.0f}, {1.0f, 1.0f}, {0.0f, -80.0f});
    // An anchor on the edge is not enough: 80 units below it the bar counts as placed by the
    // layout, and even an explicit Align leaves it there.
    bar.sceneObject().addComponent<SafeZoneMover>().Align();
    EXPECT_FLOAT_EQ(bar.anchoredPosition.y, -80.0f);
}

TEST_F(SafeZoneMoverTest, AFullScreenPanelFillsTheSafePart) {
    UiRect& panel = tester.engine.createObject("Panel").addComponent<UiRect>();
    panel.stretchToParent();
    panel.sceneObject().addComponent<SafeZoneMover>();
    // The stretched anchors collapse into the bottom left corner, and the pivot with them, so
    // position and size alone describe the safe part: about 443.08 by 910.77 units.
    EXPECT_EQ(panel.anchorMin, (Vec2{0.0f, 0.0f}));
    EXPECT_EQ(panel.anchorMax, (Vec2{0.0f, 0.0f}));
    EXPECT_EQ(panel.pivot, (Vec2{0.0f, 0.0f}));
    EXPECT_NEAR(panel.anchoredPosition.x, 0.0f, 1e-3f);
    EXPECT_NEAR(panel.anchoredPosition.y, 0.0f, 1e-3f);
    EXPECT_NEAR(panel.size.x, 1080.0f * 960.0f / 2340.0f, 1e-3f);
    EXPECT_NEAR(panel.size.y, 960.0f - kNotchUnits, 1e-3f);
    // screenRect counts down from the top of the screen, so the panel's top equals the notch's
    // height.
    EXPECT_NEAR(panel.screenRect().top, kNotchUnits, 1e-2f);
}

TEST_F(SafeZoneMoverTest, SetOffsetMovesByTheChangeOnly) {
    UiRect& bar = Element({0.0f, 1.0f}, {1.0f, 1.0f}, {0.0f, -80.0f});
    auto& mover = bar.sceneObject().addComponent<SafeZoneMover>();
    mover.SetOffset(30.0f);
    // The offset lowers the bar from the layout's place: -80 - 30 = -110. Setting 30 again is a
    // change of 0, and going back to 0 returns the 30.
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
    // Long enough for the delayed alignment to run as well, which has to cope with the missing
    // rect just as the direct calls do.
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
    // The inset counts once, -40 - 49.23 = -89.23, though the badge was shown three more times.
    EXPECT_NEAR(badge.anchoredPosition.y, -40.0f - kNotchUnits, 1e-3f);
}

// A window 400 tall laid out 20 above the middle of its panel, with a close button sticking out 10 above
// its top edge.
UiRect& Window(platform::Engine& engine, platform::SceneObject& panel) {
    auto& window = engine.createObject("Window", &panel).addComponent<UiRect>();
    window.size = {300.0f, 400.0f};
    window.anchoredPosition = {0.0f, 20.0f};
    auto& close = engine.createObject("Close", &window.sceneObject()).addComponent<UiRect>();
    close.setAnchor({1.0f, 1.0f});
    close.size = {60.0f, 60.0f};
    // The button's centre lies 20 below the window's top edge and half of its 60 units reach 30
    // up, which leaves 10 outside.
    close.anchoredPosition = {-20.0f, -20.0f};
    return window;
}

TEST_F(SafeZoneMoverTest, AWindowMovesBackInsideAPanelCutDownToTheSafePartAndNoFurther) {
    // With its button the window reaches 410 rows, 210 of them above its middle.
    constexpr float kShrunk = 400.0f / 410.0f;
    struct Case {
        float panelHeight;
        float y;
        float shrink;
        const char* why;
    };
    // One fitter runs the cases in order, so each starts from what the last one left. Heights
    // count from the panel's middle: at 440 the top edge is 220 up, and 220 - 210 = 10. At 400 the
    // scale is about 0.976 and y is 200 - 204.88 = -4.88, which puts the window's bottom at -4.88
    // - 195.12 = -200, right on the panel's lower edge.
    const Case cases[] = {
        {960.0f, 20.0f, 1.0f, "room enough: where the layout put it"},
        {440.0f, 10.0f, 1.0f, "its close button's top on the panel's top edge"},
        {400.0f, 200.0f - kShrunk * 210.0f, kShrunk,
         "too tall with its button: drawn smaller to fit exactly"},
        {960.0f, 20.0f, 1.0f,
         "the panel grows back: the layout's place and size again, however often it moved"},
    };
    auto& panel = tester.engine.createObject("Panel");
    UiRect& window = Window(tester.engine, panel);
    auto& fitter = window.sceneObject().addComponent<WindowInsidePanel>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        fitter.Fit({540.0f, c.panelHeight});
        EXPECT_FLOAT_EQ(window.anchoredPosition.y, c.y);
        EXPECT_FLOAT_EQ(window.anchoredPosition.x, 0.0f);
        EXPECT_FLOAT_EQ(fitter.Shrink(), c.shrink);
        EXPECT_FLOAT_EQ(window.sceneObject().transform().localScale().x, c.shrink);
    }
}

TEST_F(SafeZoneMoverTest, AFullScreenPanelKeepsTheWindowsInItsMiddleBetweenTheNotchAndTheBannerStrip) {
    auto& panel = tester.engine.createObject("Panel");
    panel.addComponent<UiRect>().stretchToParent();
    UiRect& window = Window(tester.engine, panel);
    window.size.y = 900.0f;
    panel.addComponent<SafeZoneMover>();
    // 960 rows less the notch and the banner's strip leave about 861 for the 910 of window and button.
    const platform::ScreenRect face = window.screenRect();
    const platform::ScreenRect button =
        platform::NearestUiRect(*window.sceneObject().children().front())->screenRect();
    const float stripTop = 960.0f - BannerOverlay::BannerHeight();
    EXPECT_NEAR(button.top, kNotchUnits, 1e-2f) << "the button's top on the notch's edge";
    EXPECT_NEAR(face.top + face.height, stripTop, 1e-2f) << "the window's bottom on the strip's top";
    // The test never adds a fitter itself: it comes with the SafeZoneMover on the panel.
    const auto* fitter = window.sceneObject().getComponent<WindowInsidePanel>();
    ASSERT_NE(fitter, nullptr);
    EXPECT_NEAR(fitter->Shrink(), (stripTop - kNotchUnits) / 910.0f, 1e-4f);
}

}  // namespace
}  // namespace convoy
