/*
 * Finds where a moving box first touches a box or a circle, and a cheap region that encloses the
 * whole move. The target's kind picks the method: two boxes are compared axis by axis as intervals
 * of travel, while for a circle the box stands still and the circle's centre moves as a point
 * against the grown box. Both take the direction as unit length, so travel parameters are
 * distances, and both give the same answer for a box that starts inside its target.
 */
#include "platform/physics/box_sweep.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace convoy::platform {

namespace {

constexpr float kInfinity = std::numeric_limits<float>::infinity();
// Below this an edge counts as facing the normal square on: both its corners touch.
constexpr float kSquareOn = 1e-5f;

SweepContact StartedInside(const WorldShape& box, Vector2 direction) {
    return {0.0f, box.centre, -direction};
}

// The part of a box that lies furthest along `normal`, as an interval across it (one corner, or an edge
// when the box faces the normal square on).
std::pair<float, float> FrontAcross(const WorldShape& box, Vector2 normal, Vector2 across) {
    // Each edge direction adds its half-length across the normal. An edge square to the normal
    // widens the interval both ways; any other shifts it towards its forward corner. For a box at
    // the origin with half-size (2, 1), axis (1, 0) and normal (0, 1), the first edge gives -2 to
    // 2 and the second shifts it by 0.
    const Vector2 u = box.axis;
    const Vector2 w = Perpendicular(box.axis);
    const float du = Dot(u, normal);
    const float dw = Dot(w, normal);
    const float centre = Dot(box.centre, across);
    const float uAcross = Dot(u, across) * box.halfSize.x;
    const float wAcross = Dot(w, across) * box.halfSize.y;
    float low = centre;
    float high = centre;
    auto add = [&](float along, float spread) {
        if (std::abs(along) <= kSquareOn) {
            low -= std::abs(spread);
            high += std::abs(spread);
        } else {
            const float side = along > 0.0f ? spread : -spread;
            low += side;
            high += side;
        }
    };
    add(du, uAcross);
    add(dw, wAcross);
    return {low, high};
}

std::optional<SweepContact> SweepBoxAgainstBox(const WorldShape& box, Vector2 direction, float maxDistance,
                                               const WorldShape& target) {
    // Two boxes are apart exactly when one of these four axes separates them, so contact begins
    // once the last axis starts to overlap.
    const Vector2 axes[] = {box.axis, Perpendicular(box.axis), target.axis, Perpendicular(target.axis)};
    const Vector2 between = target.centre - box.centre;
    float enter = -kInfinity;
    float leave = kInfinity;
    Vector2 normal = -direction;
    for (const Vector2 n : axes) {
        const float gap = Dot(between, n);
        const float reach = ReachAlong(box, n) + ReachAlong(target, n);
        const float speed = Dot(direction, n);
        // Without movement along this axis the gap never changes: either it separates the boxes
        // for good or it sets no limit. With a zero direction each axis ends here, and enter stays
        // at minus infinity unless one separates them.
        if (speed == 0.0f) {
            if (std::abs(gap) > reach) return std::nullopt;
            continue;
        }
        // Travel at which the projections start and stop overlapping. With gap 5, reach 2 and
        // speed 1 that is 3 to 7; a negative speed gives them in reverse, hence the swap.
        float first = (gap - reach) / speed;
        float last = (gap + reach) / speed;
        if (first > last) std::swap(first, last);
        // The latest entry decides the distance and the normal, which is turned against the
        // movement. On a tie the earlier axis in the list keeps it.
        if (first > enter) {
            enter = first;
            normal = speed > 0.0f ? -n : n;
        }
        leave = std::min(leave, last);
        // The strict comparisons let mere touching count, also at exactly maxDistance.
        if (enter > leave || leave < 0.0f || enter > maxDistance) return std::nullopt;
    }
    // Exactly 0 means touching at the start, which goes on to get a real point and normal.
    if (enter < 0.0f) return StartedInside(box, direction);

    WorldShape moved = box;
    // At the moment of contact the touching stretch is where both front intervals overlap; its
    // middle becomes the point, placed on the target's face. A target centred at (5, 0) with reach
    // 1 and normal (-1, 0) has face -4, which puts the point at x = 4.
    moved.centre = box.centre + direction * enter;
    const Vector2 across = Perpendicular(normal);
    const auto [targetLow, targetHigh] = FrontAcross(target, normal, across);
    const auto [boxLow, boxHigh] = FrontAcross(moved, -normal, across);
    const float middle = (std::max(targetLow, boxLow) + std::min(targetHigh, boxHigh)) * 0.5f;
    const float face = Dot(target.centre, normal) + ReachAlong(target, normal);
    return SweepContact{enter, normal * face + across * middle, normal};
}

// Earliest s in [0, maxS] at which from + velocity * s lies in [low, high]; none if it never does.
std::optional<float> EnterRectangle(Vector2 from, Vector2 velocity, Vector2 low, Vector2 high, float maxS) {
    // Starting at 0 makes a point already inside enter at once.
    float enter = 0.0f;
    float leave = maxS;
    auto slab = [&](float p, float v, float lo, float hi) {
        // A path parallel to these sides is inside them for its whole length or not at all; this
        // also avoids dividing by zero.
        if (v == 0.0f) return p >= lo && p <= hi;
        float first = (lo - p) / v;
        float last = (hi - p) / v;
        if (first > last) std::swap(first, last);
        enter = std::max(enter, first);
        leave = std::min(leave, last);
        return enter <= leave;
    };
    if (!slab(from.x, velocity.x, low.x, high.x) || !slab(from.y, velocity.y, low.y, high.y))
        return std::nullopt;
    return enter;
}

// Earliest s in [0, maxS] at which from + velocity * s lies within radius of centre.
std::optional<float> EnterDisc(Vector2 from, Vector2 velocity, Vector2 centre, float radius, float maxS) {
    const Vector2 m = from - centre;
    const float a = Dot(velocity, velocity);
    const float b = Dot(m, velocity);
    const float c = Dot(m, m) - radius * radius;
    // Past this line the start is outside the disc, so a path that does not approach the centre
    // can never enter it.
    if (c <= 0.0f) return 0.0f;
    if (b >= 0.0f || a == 0.0f) return std::nullopt;
    // Solves a*s*s + 2*b*s + c = 0. From 5 away, straight at a disc of radius 2 with speed 1: a =
    // 1, b = -5, c = 21, the discriminant is 4 and s = 21 / (5 + 2) = 3.
    const float discriminant = b * b - a * c;
    if (discriminant < 0.0f) return std::nullopt;
    // The smaller root, written so that it does not lose digits when the path only grazes the disc.
    const float s = c / (-b + std::sqrt(discriminant));
    if (s > maxS) return std::nullopt;
    return s;
}

std::optional<SweepContact> SweepBoxAgainstCircle(const WorldShape& box, Vector2 direction, float maxDistance,
                                                  const WorldShape& circle) {
    // In the box's frame the circle's centre travels backwards against the box grown by the radius.
    const Vector2 u = box.axis;
    const Vector2 w = Perpendicular(box.axis);
    const Vector2 offset = circle.centre - box.centre;
    const Vector2 from{Dot(offset, u), Dot(offset, w)};
    const Vector2 velocity{-Dot(direction, u), -Dot(direction, w)};
    const Vector2 half = box.halfSize;
    const float r = circle.radius;

    const Vector2 nearestAtStart{std::clamp(from.x, -half.x, half.x), std::clamp(from.y, -half.y, half.y)};
    const Vector2 gapAtStart = from - nearestAtStart;
    // Strictly less, so a circle that only touches at the start still gets its true normal below.
    if (Dot(gapAtStart, gapAtStart) < r * r) return StartedInside(box, direction);

    float first = kInfinity;
    auto keep = [&first](std::optional<float> s) {
        if (s && *s < first) first = *s;
    };
    // The grown box is the union of two rectangles, each widened along one axis, and a disc at
    // each corner; the earliest entry into one of them is the first contact.
    keep(EnterRectangle(from, velocity, {-half.x - r, -half.y}, {half.x + r, half.y}, maxDistance));
    keep(EnterRectangle(from, velocity, {-half.x, -half.y - r}, {half.x, half.y + r}, maxDistance));
    for (const Vector2 corner : {Vector2{-half.x, -half.y}, Vector2{half.x, -half.y},
                                 Vector2{-half.x, half.y}, Vector2{half.x, half.y}}) {
        keep(EnterDisc(from, velocity, corner, r, maxDistance));
    }
    if (first == kInfinity) return std::nullopt;

    // The box point nearest the circle's centre at contact is the touching point, and the
    // direction to it from the centre is the circle's outward normal, turned back into world axes.
    // With no radius the two can coincide, and the normal falls back to the reversed direction.
    const Vector2 centreThen = from + velocity * first;
    const Vector2 touching{std::clamp(centreThen.x, -half.x, half.x),
                           std::clamp(centreThen.y, -half.y, half.y)};
    const Vector2 outward = touching - centreThen;
    const float length = outward.length();
    const Vector2 boxThen = box.centre + direction * first;
    const Vector2 normal = length > 0.0f ? u * (outward.x / length) + w * (outward.y / length) : -direction;
    return SweepContact{first, boxThen + u * touching.x + w * touching.y, normal};
}

}  // namespace

std::optional<SweepContact> SweepBox(const WorldShape& box, Vector2 direction, float maxDistance,
                                     const WorldShape& target) {
    if (target.kind == ShapeKind::Circle) return SweepBoxAgainstCircle(box, direction, maxDistance, target);
    return SweepBoxAgainstBox(box, direction, maxDistance, target);
}

Bounds SweptBounds(const WorldShape& box, Vector2 direction, float maxDistance) {
    const Bounds start = BoundsOf(box);
    // Per component, so an infinite sweep along one axis stays finite on the other.
    const Vector2 travel{direction.x == 0.0f ? 0.0f : direction.x * maxDistance,
                         direction.y == 0.0f ? 0.0f : direction.y * maxDistance};
    // Travel may be negative, so both ends are considered: 0 to 2 moved by -5 covers -5 to 2.
    return {{std::min(start.min.x, start.min.x + travel.x), std::min(start.min.y, start.min.y + travel.y)},
            {std::max(start.max.x, start.max.x + travel.x), std::max(start.max.y, start.max.y + travel.y)}};
}

}  // namespace convoy::platform
