/*
 * Checks overlap, axis and bounds rules for world shapes with figures small enough to work out by
 * hand. The overlap table pairs shapes that just meet with shapes that just miss, and one loop
 * runs it in both argument orders. Boxes are given by centre, full size and an angle in degrees,
 * circles by centre and radius. Touching counts as overlapping.
 */
#include "platform/physics/world_shape.h"

#include <gtest/gtest.h>

#include <cmath>

namespace convoy::platform {
namespace {

constexpr float kHalfDiagonal = 0.70710678f;  // a unit square turned 45 degrees reaches this far

WorldShape Box(float x, float y, float w, float h, float angle = 0.0f) {
    return WorldShape::box({x, y}, {w, h}, angle);
}

WorldShape Circle(float x, float y, float r) { return WorldShape::circle({x, y}, r); }

struct OverlapCase {
    const char* why;
    WorldShape a;
    WorldShape b;
    bool want;
};

// The limits can be worked out on paper. A 2 by 2 box turned 45 degrees reaches 1.414, so against
// a face at x = 1 the limit is 2.414, tried 0.01 to either side. The corner at (0.5, 0.5) lies
// 0.424 from (0.8, 0.8), so radius 0.42 misses it and 0.43 reaches it.
const OverlapCase kOverlaps[] = {
    {"boxes sharing an edge touch", Box(0, 0, 1, 1), Box(1, 0, 1, 1), true},
    {"boxes a hair apart do not", Box(0, 0, 1, 1), Box(1.001f, 0, 1, 1), false},
    {"a turned corner poking into a face", Box(0, 0, 2, 2), Box(1 + 2 * kHalfDiagonal - 0.01f, 0, 2, 2, 45),
     true},
    {"a turned corner just short of a face", Box(0, 0, 2, 2), Box(1 + 2 * kHalfDiagonal + 0.01f, 0, 2, 2, 45),
     false},
    {"two diamonds tip to tip, overlapping", Box(0, 0, 1, 1, 45), Box(1.40f, 0, 1, 1, 45), true},
    {"two diamonds tip to tip, apart", Box(0, 0, 1, 1, 45), Box(1.43f, 0, 1, 1, 45), false},
    // Their bounds overlap; only the turned box's own axis separates them.
    {"a slanted bar past a corner", Box(0, 0, 2, 2), Box(1.6f, 1.6f, 4, 0.2f, -45), false},
    {"a slanted bar across a corner", Box(0, 0, 2, 2), Box(1.0f, 1.0f, 4, 0.2f, -45), true},
    {"a circle resting on a face", Box(0, 0, 1, 1), Circle(1, 0, 0.5f), true},
    {"a circle near a corner, inside its bounds but clear of it", Box(0, 0, 1, 1), Circle(0.8f, 0.8f, 0.42f),
     false},
    {"a circle near a corner, reaching it", Box(0, 0, 1, 1), Circle(0.8f, 0.8f, 0.43f), true},
    {"a circle just clear of a diamond's tip", Box(0, 0, 1, 1, 45), Circle(kHalfDiagonal + 0.501f, 0, 0.5f),
     false},
    {"a circle over a diamond's tip", Box(0, 0, 1, 1, 45), Circle(kHalfDiagonal + 0.49f, 0, 0.5f), true},
    {"circles touching", Circle(0, 0, 1), Circle(0, 2, 1), true},
    {"circles apart", Circle(0, 0, 1), Circle(0, 2.001f, 1), false},
    {"a circle inside a box", Box(0, 0, 10, 10), Circle(1, 1, 0.1f), true},
};

TEST(WorldShape, OverlapsEitherWayRound) {
    for (const auto& c : kOverlaps) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(Overlaps(c.a, c.b), c.want);
        EXPECT_EQ(Overlaps(c.b, c.a), c.want);
        // Checked one way only: overlapping shapes must have overlapping bounds, but shapes that
        // are apart may have them too.
        if (c.want) {
            EXPECT_TRUE(Overlaps(BoundsOf(c.a), BoundsOf(c.b)));
        }
    }
}

struct AxisCase {
    float degrees;
    Vector2 want;
};

TEST(WorldShape, QuarterTurnsGiveExactAxes) {
    const AxisCase cases[] = {{0, {1, 0}},    {90, {0, 1}},  {180, {-1, 0}}, {270, {0, -1}},
                              {-90, {0, -1}}, {450, {0, 1}}, {-360, {1, 0}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.degrees);
        // Compared with no tolerance: plain sine and cosine of a rounded pi would leave a tiny
        // remainder where 0 is wanted.
        EXPECT_EQ(AxisAt(c.degrees), c.want);
    }
    const Vector2 thirty = AxisAt(30);
    EXPECT_NEAR(thirty.x, std::sqrt(3.0f) / 2, 1e-6f);
    EXPECT_NEAR(thirty.y, 0.5f, 1e-6f);
}

TEST(WorldShape, TurnedBoxBoundsCoverItsCorners) {
    const Bounds bounds = BoundsOf(Box(2, 3, 1, 1, 45));
    EXPECT_NEAR(bounds.min.x, 2 - kHalfDiagonal, 1e-3f);
    EXPECT_NEAR(bounds.max.y, 3 + kHalfDiagonal, 1e-3f);
    // Being strict, this needs bounds that reach past the true corner at about 1.293, while the
    // check on the same edge above keeps that margin within 0.001.
    EXPECT_LT(bounds.min.x, 2 - kHalfDiagonal);
}

}  // namespace
}  // namespace convoy::platform
