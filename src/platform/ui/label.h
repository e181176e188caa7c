#pragma once

#include <string>
#include <string_view>

#include "platform/component.h"

namespace convoy::platform {

// A line of text on screen.
class Label : public ComponentOf<Label> {
  public:
    const std::string& text() const { return text_; }
    void setText(std::string_view text) { text_ = text; }

  private:
    std::string text_;
};

}  // namespace convoy::platform
