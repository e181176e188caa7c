#pragma once

#include <string>

#include "platform/component.h"
#include "platform/render/draw_list.h"
#include "platform/render/geometry.h"

namespace convoy::platform {

// A picture, or a plain rectangle of `color` when `picture` is empty, filling its object's UiRect. Bars
// show only `fillAmount` of it, growing from the left or from the bottom.
class UiImage : public ComponentOf<UiImage> {
  public:
    UiImage() = default;
    explicit UiImage(std::string pictureName) : picture(std::move(pictureName)) {}
    explicit UiImage(Color plain) : color(plain) {}

    float fillAmount() const { return fillAmount_; }
    void setFillAmount(float amount) { fillAmount_ = amount < 0.0f ? 0.0f : (amount > 1.0f ? 1.0f : amount); }

    std::string picture;
    Color color = kWhite;
    float opacity = 1.0f;
    FillDirection fillDirection = FillDirection::Horizontal;
    // A visible panel keeps touches on it from reaching the board behind it; decorations can opt out.
    bool catchesTouches = true;

  private:
    float fillAmount_ = 1.0f;
};

}  // namespace convoy::platform
