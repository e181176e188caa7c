/*
 * Converts points and sizes between world units and logical pixels through one scale, derived from
 * the height alone, so both axes scale alike.
 */
#include "platform/render/camera_2d.h"

#include <cassert>

namespace convoy::platform {

Camera2D::Camera2D(Vec2 centre, float halfHeight) : centre_(centre), halfHeight_(halfHeight) {
    assert(halfHeight > 0.0f && "a camera must show some of the world");
}

float Camera2D::pixelsPerUnit() const { return static_cast<float>(kLogicalHeight) / (2.0f * halfHeight_); }

Vec2 Camera2D::worldToScreen(Vec2 world) const {
    const float scale = pixelsPerUnit();
    // With the default half height of 8 the scale is 960 / 16 = 60, so world (1, 2) seen from the
    // origin lands at (330, 360).
    return {kLogicalWidth * 0.5f + (world.x - centre_.x) * scale,
            kLogicalHeight * 0.5f - (world.y - centre_.y) * scale};
}

Vec2 Camera2D::screenToWorld(Vec2 screen) const {
    const float scale = pixelsPerUnit();
    // Undoes worldToScreen step by step; change both together.
    return {centre_.x + (screen.x - kLogicalWidth * 0.5f) / scale,
            centre_.y - (screen.y - kLogicalHeight * 0.5f) / scale};
}

Vec2 Camera2D::worldSizeToScreen(Vec2 size) const {
    const float scale = pixelsPerUnit();
    return {size.x * scale, size.y * scale};
}

}  // namespace convoy::platform
