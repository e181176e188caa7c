#pragma once

#include "platform/component.h"

namespace convoy::platform {

// The opacity of a panel and everything under it, 0 (invisible) to 1 (opaque); nested groups multiply.
// A group that is not interactable keeps every button under it from being pressed; one that does not block
// touches lets them fall through its elements to whatever lies behind (the board, another panel).
class CanvasGroup : public ComponentOf<CanvasGroup> {
  public:
    float alpha() const { return alpha_; }
    void setAlpha(float alpha) { alpha_ = alpha < 0.0f ? 0.0f : (alpha > 1.0f ? 1.0f : alpha); }

    bool interactable = true;
    bool blocksTouches = true;

  private:
    float alpha_ = 1.0f;
};

// Whether every enabled group on the object and above it lets the interface there be pressed, and
// whether each lets touches be caught there.
bool InteractableThroughGroups(const SceneObject& object);
bool BlocksTouchesThroughGroups(const SceneObject& object);

}  // namespace convoy::platform
