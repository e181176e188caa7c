/*
 * Checks SweepBox, which slides a box along a direction and reports the first contact with a box
 * or circle. A table gives exact answers for chosen layouts, then random layouts are compared with
 * the plain Overlaps test, which serves as an independent judge. Shapes are built by the short
 * helpers at the top, with full widths and heights and angles in degrees. The last test covers the
 * bounds of a sweep without end.
 */
#include "platform/physics/box_sweep.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <random>

namespace convoy::platform {
namespace {

// Half the diagonal of a unit square, that is, how far a tip lies from the centre once the square
// is turned by 45 degrees.
constexpr float kHalfDiagonal = 0.70710678f;
constexpr float kForever = std::numeric_limits<float>::infinity();

WorldShape Box(float x, float y, float w, float h, float angle = 0.0f) {
    return WorldShape::box({x, y}, {w, h}, angle);
}

WorldShape Circle(float x, float y, float r) { return WorldShape::circle({x, y}, r); }

// The distance is how far the box travels, the point is where the shapes meet, and the normal
// points from the target back towards the box. For shapes that overlap at the start the rows
// expect distance 0, the box's centre as the point and the reversed direction as the normal.
struct Expected {
    float distance;
    Vector2 point;
    Vector2 normal;
};

struct SweepCase {
    const char* why;
    WorldShape box;
    Vector2 direction;
    float maxDistance;
    WorldShape target;
    // Empty when the sweep must miss.
    std::optional<Expected> want;
};

const Vector2 kUp{0, 1};
const Vector2 kRight{1, 0};

// Distances are centre gaps less the half sizes: 5 - 0.5 - 0.5 = 4 for face to face. For the
// corner onto a circle, the corner at x 0.5 is 0.3 left of the circle's centre; with radius 0.5 it
// meets the circle 0.4 below the centre, at y 4.6. The box's top starts at 0.5, so it travels 4.1,
// and the normal is (-0.3, -0.4) / 0.5.
const SweepCase kSweeps[] = {
    {"face to face", Box(0, 0, 1, 1), kUp, 10, Box(0, 5, 1, 1), Expected{4, {0, 4.5f}, {0, -1}}},
    {"faces partly in line: the point is the middle of the shared part", Box(0, 0, 1, 1), kUp, 10,
     Box(0.8f, 5, 1, 1), Expected{4, {0.4f, 4.5f}, {0, -1}}},
    {"grazing a side edge still touches", Box(0, 0, 1, 1), kUp, 10, Box(1, 5, 1, 1),
     Expected{4, {0.5f, 4.5f}, {0, -1}}},
    {"missing a side edge by a hair", Box(0, 0, 1, 1), kUp, 10, Box(1.001f, 5, 1, 1), std::nullopt},
    {"overlapping at the start", Box(0, 0, 1, 1), kUp, 10, Box(0.5f, 0.2f, 1, 1),
     Expected{0, {0, 0}, {0, -1}}},
    {"stopping just short", Box(0, 0, 1, 1), kUp, 3.99f, Box(0, 5, 1, 1), std::nullopt},
    {"reaching exactly", Box(0, 0, 1, 1), kUp, 4, Box(0, 5, 1, 1), Expected{4, {0, 4.5f}, {0, -1}}},
    {"a target behind", Box(0, 0, 1, 1), kUp, 10, Box(0, -5, 1, 1), std::nullopt},
    {"a long sweep through a thin target", Box(0, 0, 0.2f, 0.2f), kUp, 1000, Box(0, 500, 10, 0.001f),
     Expected{499.8995f, {0, 499.9995f}, {0, -1}}},
    {"an unbounded sweep", Box(0, 0, 1, 1), kUp, kForever, Box(0, 1000, 1, 1),
     Expected{999, {0, 999.5f}, {0, -1}}},
    {"a diamond's tip onto a face", Box(0, 0, 1, 1, 45), kRight, 10, Box(3, 0, 1, 1),
     Expected{2.5f - kHalfDiagonal, {2.5f, 0}, {-1, 0}}},
    {"a face onto a diamond's tip", Box(0, 0, 1, 1), kRight, 10, Box(3, 0, 1, 1, 45),
     Expected{2.5f - kHalfDiagonal, {3 - kHalfDiagonal, 0}, {-1, 0}}},
    {"turned boxes face to face along their own axis", Box(0, 0, 1, 1, 30), AxisAt(30), 10,
     Box(5 * AxisAt(30).x, 5 * AxisAt(30).y, 1, 1, 30),
     Expected{4, {4.5f * AxisAt(30).x, 4.5f * AxisAt(30).y}, -AxisAt(30)}},
    {"a bullet's box turned a quarter", Box(0, 0, 0.1f, 0.4f, 90), kUp, 1, Box(0, 1, 1, 1),
     Expected{0.45f, {0, 0.5f}, {0, -1}}},
    {"no distance, overlapping", Box(0, 0, 1, 1), kUp, 0, Box(0.9f, 0, 1, 1), Expected{0, {0, 0}, {0, -1}}},
    {"no distance, apart", Box(0, 0, 1, 1), kUp, 0, Box(0, 1.5f, 1, 1), std::nullopt},

    {"a face onto a circle", Box(0, 0, 1, 1), kUp, 10, Circle(0, 5, 0.5f), Expected{4, {0, 4.5f}, {0, -1}}},
    {"a corner onto a circle", Box(0, 0, 1, 1), kUp, 10, Circle(0.8f, 5, 0.5f),
     Expected{4.1f, {0.5f, 4.6f}, {-0.6f, -0.8f}}},
    {"grazing a circle with a side", Box(0, 0, 1, 1), kUp, 10, Circle(1, 5, 0.5f),
     Expected{4.5f, {0.5f, 5}, {-1, 0}}},
    {"missing a circle by a hair", Box(0, 0, 1, 1), kUp, 10, Circle(1.001f, 5, 0.5f), std::nullopt},
    {"overlapping a circle at the start", Box(0, 0, 1, 1), kUp, 10, Circle(0.6f, 0, 0.5f),
     Expected{0, {0, 0}, {0, -1}}},
    {"a diamond's tip onto a circle", Box(0, 0, 1, 1, 45), kRight, 10, Circle(3, 0, 0.5f),
     Expected{2.5f - kHalfDiagonal, {2.5f, 0}, {-1, 0}}},
    {"a long sweep past a small circle", Box(0, 0, 0.2f, 0.2f), kUp, 1000, Circle(0, 700, 0.01f),
     Expected{699.89f, {0, 699.99f}, {0, -1}}},
};

TEST(BoxSweep, FirstContact) {
    for (const auto& c : kSweeps) {
        SCOPED_TRACE(c.why);
        const auto got = SweepBox(c.box, c.direction, c.maxDistance, c.target);
        // Must be an ASSERT: the lines below read c.want, which would be empty if a sweep hit
        // where a miss is expected.
        ASSERT_EQ(got.has_value(), c.want.has_value());
        if (!got) continue;
        // Float rounding grows with the size of the numbers, so the tolerance does too: about 0.1
        // for the sweep of 999 units, 0.0001 for distances up to 1. The normal has length 1 at any
        // distance and keeps the fixed tolerance.
        const float tolerance = 1e-4f * std::max(1.0f, c.want->distance);
        EXPECT_NEAR(got->distance, c.want->distance, tolerance);
        EXPECT_NEAR(got->point.x, c.want->point.x, tolerance);
        EXPECT_NEAR(got->point.y, c.want->point.y, tolerance);
        EXPECT_NEAR(got->normal.x, c.want->normal.x, 1e-4f);
        EXPECT_NEAR(got->normal.y, c.want->normal.y, 1e-4f);
    }
}

// Works on its own copy, so the caller's shape stays where it was for the next check.
WorldShape Moved(WorldShape shape, Vector2 by) {
    shape.centre = shape.centre + by;
    return shape;
}

// Widens both the half size and the radius, so callers need not ask whether the shape is a box or
// a circle.
WorldShape Grown(WorldShape shape, float margin) {
    shape.halfSize = shape.halfSize + Vector2{margin, margin};
    shape.radius += margin;
    return shape;
}

// Random boxes and circles against the plain overlap test: clear just before the reported distance,
// touching at it, and never touching along a sweep reported as a miss.
TEST(BoxSweep, AgreesWithOverlapAlongThePath) {
    // The fixed seed repeats the same rounds with the same toolchain, so a round number from a
    // failure can be run again.
    std::mt19937 dice(20240611);
    std::uniform_real_distribution<float> place(-4, 4);
    std::uniform_real_distribution<float> extent(0.05f, 2);
    std::uniform_real_distribution<float> angle(-180, 180);
    constexpr float kStep = 1e-3f;
    for (int round = 0; round < 400; ++round) {
        const WorldShape box = Box(place(dice), place(dice), extent(dice), extent(dice), angle(dice));
        // Even rounds aim at a box and odd rounds at a circle, 200 of each.
        const WorldShape target = round % 2 == 0
                                      ? Box(place(dice), place(dice), extent(dice), extent(dice), angle(dice))
                                      : Circle(place(dice), place(dice), extent(dice));
        const Vector2 direction = AxisAt(angle(dice));
        const float reach = 10;
        SCOPED_TRACE(round);
        const auto got = SweepBox(box, direction, reach, target);
        if (got) {
            // A hit nearer than one step is not checked for clearance: stepping back would put the
            // box behind its start, and at distance 0 the shapes may overlap from the outset.
            if (got->distance > kStep) {
                EXPECT_FALSE(Overlaps(Moved(box, direction * (got->distance - kStep)), target));
            }
            // At the reported distance the shapes just touch, and rounding may leave a sliver
            // between them; the small margin closes it.
            EXPECT_TRUE(Overlaps(Moved(box, direction * got->distance), Grown(target, 1e-4f)));
        } else {
            // Samples the path about a thousand times. The ASSERT stops at the first overlap,
            // which would otherwise be reported again at many following samples.
            for (float s = 0; s <= reach; s += 0.01f)
                ASSERT_FALSE(Overlaps(Moved(box, direction * s), target)) << s;
        }
    }
}

TEST(BoxSweep, SweptBoundsStayFiniteAcrossAnUnboundedSweep) {
    // The direction has x = 0, and zero times infinity is not a number. The sideways bounds must
    // therefore not come from a bare product of direction and distance, while the upper bound
    // really is infinite.
    const Bounds bounds = SweptBounds(Box(0, 0, 1, 1), kUp, kForever);
    EXPECT_TRUE(std::isfinite(bounds.min.x));
    EXPECT_TRUE(std::isfinite(bounds.max.x));
    EXPECT_EQ(bounds.max.y, kForever);
}

}  // namespace
}  // namespace convoy::platform
