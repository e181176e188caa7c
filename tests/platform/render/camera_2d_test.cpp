/*
 * Checks the camera's conversions between world units and screen pixels. The screen is 540 by 960
 * with y pointing down, while world y points up. Each table row is run forwards and then back, so
 * both directions must agree with the same figures.
 */
#include "platform/render/camera_2d.h"

#include <gtest/gtest.h>

namespace convoy::platform {
namespace {

struct ConversionCase {
    Vec2 cameraCentre;
    // World units from the centre to the top edge; it alone sets the scale, so 4 instead of 8
    // gives 120 px a unit.
    float halfHeight;
    Vec2 world;
    Vec2 screen;
    const char* why;
};

// 960 px over 16 units: 60 px a unit.
const ConversionCase kConversions[] = {
    {{0, 0}, 8, {0, 0}, {270, 480}, "world origin is the screen's centre"},
    {{0, 0}, 8, {0, 8}, {270, 0}, "top edge"},
    {{0, 0}, 8, {0, -8}, {270, 960}, "bottom edge: world y up is screen y down"},
    {{0, 0}, 8, {-4.5f, 0}, {0, 480}, "left edge"},
    {{0, 0}, 8, {1, -2}, {330, 600}, "a unit is 60 px"},
    {{2, 3}, 8, {2, 3}, {270, 480}, "a moved camera centres on its own position"},
    {{2, 3}, 8, {3, 4}, {330, 420}, "and offsets from it"},
    {{0, 0}, 4, {1, 1}, {390, 360}, "a closer camera shows everything twice as big"},
};

TEST(Camera2D, ConvertsBothWays) {
    for (const auto& c : kConversions) {
        SCOPED_TRACE(c.why);
        const Camera2D camera(c.cameraCentre, c.halfHeight);
        const Vec2 screen = camera.worldToScreen(c.world);
        EXPECT_FLOAT_EQ(screen.x, c.screen.x);
        EXPECT_FLOAT_EQ(screen.y, c.screen.y);
        const Vec2 world = camera.screenToWorld(c.screen);
        // A fixed tolerance suits the expected zeros, where a relative one would leave almost no
        // room for rounding.
        EXPECT_NEAR(world.x, c.world.x, 1e-5f);
        EXPECT_NEAR(world.y, c.world.y, 1e-5f);
    }
}

TEST(Camera2D, SizesScaleWithoutFlipping) {
    // Set away from the origin to show that position does not enter into sizes, and that a height
    // stays positive.
    const Camera2D camera({5, 5}, 8);
    EXPECT_FLOAT_EQ(camera.pixelsPerUnit(), 60.0f);
    const Vec2 size = camera.worldSizeToScreen({1.5f, 2.0f});
    EXPECT_FLOAT_EQ(size.x, 90.0f);
    EXPECT_FLOAT_EQ(size.y, 120.0f);
}

}  // namespace
}  // namespace convoy::platform
