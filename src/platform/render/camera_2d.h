#pragma once

#include "platform/render/geometry.h"

namespace convoy::platform {

// The orthographic camera that maps world units (centred on the camera, y up) to logical screen
// pixels (origin top left, y down). The camera shows `halfHeight` world units above and below its centre.
class Camera2D {
  public:
    explicit Camera2D(Vec2 centre = {}, float halfHeight = 8.0f);

    Vec2 worldToScreen(Vec2 world) const;
    Vec2 screenToWorld(Vec2 screen) const;
    float pixelsPerUnit() const;
    // A world-sized extent (width, height) in screen pixels; sizes have no direction, so no flip.
    Vec2 worldSizeToScreen(Vec2 size) const;

    Vec2 centre() const { return centre_; }
    void setCentre(Vec2 centre) { centre_ = centre; }
    float halfHeight() const { return halfHeight_; }

  private:
    Vec2 centre_;
    float halfHeight_;
};

}  // namespace convoy::platform
