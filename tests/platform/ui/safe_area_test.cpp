/*
 * Checks how a display's reported safe rectangle becomes offsets and sizes in canvas units.
 * MeasureSafeZone takes pixels and scales them to the canvas; when a long screen reports no inset
 * on the side its orientation points to, an estimated cut-out is taken off there. The last tests
 * replace the current display for a scope and see the result through SafeArea().
 */
#include "platform/ui/safe_area.h"

#include <gtest/gtest.h>

namespace convoy::platform {
namespace {

// Makes the safe size equal to the whole screen, the way a device looks that reports no cut-out.
// The safe origin keeps its default.
DisplayInfo FullySafe(float width, float height,
                      ScreenOrientation orientation = ScreenOrientation::Portrait) {
    DisplayInfo display;
    display.widthPixels = display.safeWidth = width;
    display.heightPixels = display.safeHeight = height;
    display.orientation = orientation;
    return display;
}

constexpr Vec2 kCanvas{540.0f, 960.0f};

// 2340 / 1080 is about 2.17, above two to one, so the estimate applies. The factor is 960 / 2340,
// about 0.41, and the cut-out 0.0352 * 960, about 33.8 units, which leaves a height of about
// 926.2. The scaled width is about 443.1, so 96.9 of the 540 units remain on the right.
TEST(SafeZone, LongPhoneReportingNoCutOutLosesTheEstimateAtTheTop) {
    const SafeZone zone = MeasureSafeZone(FullySafe(1080.0f, 2340.0f), kCanvas);
    const float factor = 960.0f / 2340.0f;
    const float cutOut = 0.0352f * 2340.0f * factor;
    EXPECT_FLOAT_EQ(zone.screenToRect, factor);
    EXPECT_NEAR(zone.height, 960.0f - cutOut, 1e-3f);
    EXPECT_NEAR(zone.offsetTop, cutOut, 1e-3f) << "the top bar moves down by what the height lost";
    EXPECT_FLOAT_EQ(zone.offsetBot, 0.0f);
    EXPECT_NEAR(zone.width, 1080.0f * factor, 1e-3f);
    EXPECT_FLOAT_EQ(zone.offsetLeft, 0.0f);
    EXPECT_NEAR(zone.offsetRight, kCanvas.x - 1080.0f * factor, 1e-3f);
}

TEST(SafeZone, ScreensUnderTwoToOneHaveNothingEstimated) {
    // 1920 / 1080 is about 1.78, below the threshold; a default display must come out the same.
    for (const DisplayInfo& display : {FullySafe(1080.0f, 1920.0f), DisplayInfo{}}) {
        SCOPED_TRACE(display.heightPixels);
        const SafeZone zone = MeasureSafeZone(display, kCanvas);
        EXPECT_FLOAT_EQ(EstimatedCutOut(display), 0.0f);
        EXPECT_NEAR(zone.height, 960.0f, 1e-3f);
        EXPECT_NEAR(zone.offsetTop, 0.0f, 1e-3f);
        EXPECT_NEAR(zone.offsetBot, 0.0f, 1e-3f);
    }
}

TEST(SafeZone, ReportedInsetsStandAsTheyAre) {
    DisplayInfo display = FullySafe(1080.0f, 2340.0f);
    // The safe origin is counted from the bottom edge, so this becomes the bottom offset: 60 *
    // 0.41, about 24.6 units.
    display.safeY = 60.0f;                          // a home bar
    display.safeHeight = 2340.0f - 60.0f - 120.0f;  // and a notch
    const SafeZone zone = MeasureSafeZone(display, kCanvas);
    const float factor = 960.0f / 2340.0f;
    EXPECT_NEAR(zone.offsetBot, 60.0f * factor, 1e-3f);
    EXPECT_NEAR(zone.offsetTop, 120.0f * factor, 1e-3f);
    // Only the two reported insets, 180 pixels together, are taken off. The top already has one,
    // so no estimate is added to it.
    EXPECT_NEAR(zone.height, (2340.0f - 180.0f) * factor, 1e-3f);
}

TEST(SafeZone, AnEmptySideGetsTheEstimateOnlyWhenTheScreenIsTurnedThatWay) {
    struct Case {
        ScreenOrientation orientation;
        bool left, right, bottom;
        const char* why;
    };
    const Case cases[] = {
        {ScreenOrientation::LandscapeLeft, true, false, false, "held left: the cut-out is on the left"},
        {ScreenOrientation::LandscapeRight, false, true, false, "held right: on the right"},
        {ScreenOrientation::PortraitUpsideDown, false, false, true, "upside down: at the bottom"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        const bool landscape = c.orientation != ScreenOrientation::PortraitUpsideDown;
        const DisplayInfo display = landscape ? FullySafe(2340.0f, 1080.0f, c.orientation)
                                              : FullySafe(1080.0f, 2340.0f, c.orientation);
        // Makes the scale factor 1, so the estimate can be compared directly in pixels: 0.0352 *
        // 2340, about 82.4.
        const Vec2 canvas{display.widthPixels, display.heightPixels};  // one canvas unit a pixel
        const SafeZone zone = MeasureSafeZone(display, canvas);
        const float cutOut = 0.0352f * 2340.0f;
        EXPECT_NEAR(zone.offsetLeft, c.left ? cutOut : 0.0f, 1e-2f);
        EXPECT_NEAR(zone.offsetBot, c.bottom ? cutOut : 0.0f, 1e-2f);
        // A landscape cut-out narrows the width; upside down it costs height instead and the width
        // stays whole.
        EXPECT_NEAR(zone.width, display.widthPixels - (landscape ? cutOut : 0.0f), 1e-2f);
        if (c.right) {
            EXPECT_NEAR(zone.offsetRight, cutOut, 1e-2f);
        }
    }
}

TEST(SafeArea, SimulatedNotchCutsTheLogicalScreenUntilTheScopeEnds) {
    {
        SimulatedDisplayScope notch(NotchedDisplay(44.0f, 20.0f));
        // This rectangle counts from the top, unlike the display's safe origin, so the 44 at the
        // top appears unchanged.
        const ScreenRect safe = SafeArea();
        EXPECT_FLOAT_EQ(safe.top, 44.0f);
        EXPECT_FLOAT_EQ(safe.height, 960.0f - 64.0f);
        const SafeZone zone = MeasureSafeZone(CurrentDisplay(), kCanvas);
        EXPECT_NEAR(zone.offsetTop, 44.0f, 1e-3f);
        EXPECT_NEAR(zone.offsetBot, 20.0f, 1e-3f);
    }
    // Leaving the scope must bring back the display without insets, or later tests would inherit
    // the notch.
    EXPECT_EQ(SafeArea(), kFullScreen);
}

TEST(SafeArea, SimulatedInsetsKeepHalfTheScreen) {
    // The bottom inset of 400 is kept and the top one cut from 5000 to 80, so that 960 - 400 - 80
    // = 480 remain. In the last check a bottom inset of 900 is itself limited, again leaving 480.
    const DisplayInfo display = NotchedDisplay(5000.0f, 400.0f);
    EXPECT_FLOAT_EQ(display.safeY, 400.0f);
    EXPECT_FLOAT_EQ(display.safeHeight, 480.0f);
    EXPECT_FLOAT_EQ(NotchedDisplay(0.0f, 900.0f).safeHeight, 480.0f);
}

}  // namespace
}  // namespace convoy::platform
