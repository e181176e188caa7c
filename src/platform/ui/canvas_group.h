#pragma once

#include "platform/component.h"

namespace convoy::platform {

// The opacity of a panel and everything under it, 0 (invisible) to 1 (opaque).
class CanvasGroup : public ComponentOf<CanvasGroup> {
  public:
    float alpha() const { return alpha_; }
    void setAlpha(float alpha) { alpha_ = alpha < 0.0f ? 0.0f : (alpha > 1.0f ? 1.0f : alpha); }

  private:
    float alpha_ = 1.0f;
};

}  // namespace convoy::platform
