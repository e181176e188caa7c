/*
 * Turns colliders' outlines into world shapes and answers whether two of them meet. A cheap
 * comparison of axis-aligned bounds can rule a pair out first; the exact test then picks a method
 * by the two kinds. The exact tests compare with <= and so count contact at a single point.
 */
#include "platform/physics/world_shape.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <numbers>

namespace convoy::platform {

namespace {

// Covers the rounding between the bounds and the exact tests; far below anything a board can show.
constexpr float kBoundsSlack = 1e-4f;

// The circle's centre in the box's own frame, and the box point nearest to it.
bool BoxTouchesCircle(const WorldShape& box, Vector2 centre, float radius) {
    const Vector2 offset = centre - box.centre;
    // In this frame the box is axis-aligned, so clamping gives the nearest point. With halfSize
    // (2, 1) and the centre at (3, 0), nearest is (2, 0) and the gap is 1, so a radius of 1 just
    // touches. A centre inside the box clamps to itself and gives a gap of zero.
    const Vector2 local{Dot(offset, box.axis), Dot(offset, Perpendicular(box.axis))};
    const Vector2 nearest{std::clamp(local.x, -box.halfSize.x, box.halfSize.x),
                          std::clamp(local.y, -box.halfSize.y, box.halfSize.y)};
    const Vector2 gap = local - nearest;
    return Dot(gap, gap) <= radius * radius;
}

// Separating-axis test: two rectangles are apart exactly when their projections are apart along
// one of the four edge directions. For unturned boxes with half widths of 1 and centres 2 apart in
// x, 2 <= 1 + 1 holds, so that axis does not separate them.
bool BoxesTouch(const WorldShape& a, const WorldShape& b) {
    const Vector2 axes[] = {a.axis, Perpendicular(a.axis), b.axis, Perpendicular(b.axis)};
    const Vector2 between = b.centre - a.centre;
    return std::all_of(std::begin(axes), std::end(axes), [&](Vector2 n) {
        return std::abs(Dot(between, n)) <= ReachAlong(a, n) + ReachAlong(b, n);
    });
}

}  // namespace

WorldShape WorldShape::box(Vector2 centre, Vector2 size, float angleDegrees) {
    WorldShape shape;
    shape.kind = ShapeKind::Box;
    shape.centre = centre;
    // A mirrored object may give a negative size. The half sizes must not be negative, since
    // std::clamp needs its low limit at or below its high one.
    shape.halfSize = {std::abs(size.x) * 0.5f, std::abs(size.y) * 0.5f};
    shape.axis = AxisAt(angleDegrees);
    return shape;
}

WorldShape WorldShape::circle(Vector2 centre, float radius) {
    WorldShape shape;
    shape.kind = ShapeKind::Circle;
    shape.centre = centre;
    shape.radius = std::abs(radius);
    return shape;
}

Vector2 AxisAt(float angleDegrees) {
    const double turned = std::fmod(static_cast<double>(angleDegrees), 360.0);
    // fmod keeps the sign, so negative angles are lifted into the positive turn: -90 becomes 270
    // and yields exactly {0, -1}. The quarter turns are answered directly because cos and sin of a
    // rounded pi leave a tiny remainder instead of zero.
    const double degrees = turned < 0.0 ? turned + 360.0 : turned;
    if (degrees == 0.0) return {1, 0};
    if (degrees == 90.0) return {0, 1};
    if (degrees == 180.0) return {-1, 0};
    if (degrees == 270.0) return {0, -1};
    const double radians = degrees * std::numbers::pi / 180.0;
    return {static_cast<float>(std::cos(radians)), static_cast<float>(std::sin(radians))};
}

float ReachAlong(const WorldShape& box, Vector2 direction) {
    return std::abs(Dot(box.axis, direction)) * box.halfSize.x +
           std::abs(Dot(Perpendicular(box.axis), direction)) * box.halfSize.y;
}

Bounds BoundsOf(const WorldShape& shape) {
    Vector2 extent{shape.radius, shape.radius};
    if (shape.kind == ShapeKind::Box) {
        const float cx = std::abs(shape.axis.x);
        const float cy = std::abs(shape.axis.y);
        // The same sum as ReachAlong, taken along the world axes. A box with halfSize (2, 1)
        // turned by 90 degrees has cx 0 and cy 1, so its extent is (1, 2).
        extent = {cx * shape.halfSize.x + cy * shape.halfSize.y,
                  cy * shape.halfSize.x + cx * shape.halfSize.y};
    }
    extent = extent + Vector2{kBoundsSlack, kBoundsSlack};
    return {shape.centre - extent, shape.centre + extent};
}

bool Overlaps(const Bounds& a, const Bounds& b) {
    return a.min.x <= b.max.x && b.min.x <= a.max.x && a.min.y <= b.max.y && b.min.y <= a.max.y;
}

bool Overlaps(const WorldShape& a, const WorldShape& b) {
    if (a.kind == ShapeKind::Box && b.kind == ShapeKind::Box) return BoxesTouch(a, b);
    // Past the first line at most one shape is a box, so the box can be handed over first
    // whichever side it came from.
    if (a.kind == ShapeKind::Box) return BoxTouchesCircle(a, b.centre, b.radius);
    if (b.kind == ShapeKind::Box) return BoxTouchesCircle(b, a.centre, a.radius);
    const Vector2 between = b.centre - a.centre;
    const float reach = a.radius + b.radius;
    return Dot(between, between) <= reach * reach;
}

}  // namespace convoy::platform
