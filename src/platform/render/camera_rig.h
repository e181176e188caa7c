#pragma once

#include "platform/component.h"
#include "platform/render/camera_2d.h"
#include "platform/render/geometry.h"

namespace convoy::platform {

class Engine;

// The scene's camera: the board is drawn through it and touches on the board are turned into world points
// with it. It looks at its object's position, so moving or shaking the object moves the view.
class CameraRig : public ComponentOf<CameraRig> {
  public:
    explicit CameraRig(float shownHalfHeight = 8.0f, Color backdrop = kBlack)
        : halfHeight(shownHalfHeight), background(backdrop) {}

    // How many world units show above and below the centre.
    float halfHeight;
    // What the screen shows where nothing is drawn.
    Color background;

    Camera2D camera() const;
};

// The camera of the first active, enabled rig; a camera at the world's origin when the scene has none, so
// conversions never fail.
Camera2D MainCamera(const Engine& engine);
Color BackgroundOf(const Engine& engine);

}  // namespace convoy::platform
