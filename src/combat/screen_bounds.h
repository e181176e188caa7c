#pragma once

namespace convoy {

// The view's half-extents in world units, as the enemies test them: outside on a side, gone at the bottom,
// and in view (hittable) once below the top edge. The field within the view may be narrower (the road
// between the verges), start lower (under the interface along the top) and end higher (at the board's
// front row): the enemies keep to it.
struct ScreenBounds {
    // A portrait view showing 8 units above and below its centre at 9:16.
    static constexpr float DefaultHalfHeight = 8.0f;
    static constexpr float DefaultAspect = 9.0f / 16.0f;

    float XPosition_Range_Camera = DefaultHalfHeight * DefaultAspect;
    float YPosition_Range_Camera = DefaultHalfHeight;
    // How far from the middle an enemy's centre may go before it turns back.
    float XRange_Field = XPosition_Range_Camera;
    // Enemies take hits only below this line, where the player sees them.
    float YHitLine = YPosition_Range_Camera;
    // The line an enemy crosses when it gets past the guns: nothing that roams may reach it.
    float YFrontLine = -YPosition_Range_Camera;

    static ScreenBounds FromCamera(float halfHeight, float aspect) {
        ScreenBounds bounds;
        bounds.XPosition_Range_Camera = aspect * halfHeight;
        bounds.YPosition_Range_Camera = halfHeight;
        bounds.XRange_Field = bounds.XPosition_Range_Camera;
        bounds.YHitLine = halfHeight;
        bounds.YFrontLine = -halfHeight;
        return bounds;
    }

    bool IsOutsideLeft(float x) const { return x < -XRange_Field; }
    bool IsOutsideRight(float x) const { return x > XRange_Field; }
    bool IsOutsideBottom(float y) const { return y < -YPosition_Range_Camera; }
    bool IsInView(float y) const { return y < YHitLine; }
};

}  // namespace convoy
