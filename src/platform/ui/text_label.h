#pragma once

#include <string>
#include <string_view>

#include "platform/component.h"
#include "platform/render/draw_list.h"
#include "platform/render/geometry.h"

namespace convoy::platform {

// Where a label or picture lives: on the board, placed by its object's world position through the camera,
// or on the interface, placed by its UiRect.
enum class DrawSpace { World, Screen };

// A line of text. On the interface it sits in its object's UiRect (or the nearest one above): left, centre
// or right of it by `align`, vertically centred. In the world it is centred on its object's position. The
// font size is in logical pixels and follows the element's or object's scale.
class TextLabel : public ComponentOf<TextLabel> {
  public:
    TextLabel() = default;
    explicit TextLabel(std::string_view text, DrawSpace where = DrawSpace::Screen)
        : space(where), text_(text) {}

    const std::string& text() const { return text_; }
    void setText(std::string_view text) { text_ = text; }

    DrawSpace space = DrawSpace::Screen;
    float fontSize = 24.0f;
    TextAlign align = TextAlign::Centre;
    Color color = kWhite;
    float opacity = 1.0f;
    bool bold = false;
    // Among world-space pictures and texts only; the interface draws in hierarchy order.
    int sortingOrder = 0;

  private:
    std::string text_;
};

}  // namespace convoy::platform
