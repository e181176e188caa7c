#pragma once

namespace convoy {

// The view's half-extents in world units, as the enemies test them: outside on a side, gone at the bottom,
// and in view (hittable) once below the top edge.
struct ScreenBounds {
    // A portrait view showing 8 units above and below its centre at 9:16.
    static constexpr float DefaultHalfHeight = 8.0f;
    static constexpr float DefaultAspect = 9.0f / 16.0f;

    float XPosition_Range_Camera = DefaultHalfHeight * DefaultAspect;
    float YPosition_Range_Camera = DefaultHalfHeight;

    static ScreenBounds FromCamera(float halfHeight, float aspect) {
        return {aspect * halfHeight, halfHeight};
    }

    bool IsOutsideLeft(float x) const { return x < -XPosition_Range_Camera; }
    bool IsOutsideRight(float x) const { return x > XPosition_Range_Camera; }
    bool IsOutsideBottom(float y) const { return y < -YPosition_Range_Camera; }
    bool IsInView(float y) const { return y < YPosition_Range_Camera; }
};

}  // namespace convoy
