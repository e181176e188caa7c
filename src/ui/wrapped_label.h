#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/component.h"
#include "platform/object_ref.h"
#include "platform/render/geometry.h"

namespace convoy::platform {
class Engine;
class SceneObject;
class TextLabel;
}  // namespace convoy::platform

namespace convoy {

// A text that may need more than one line. It breaks at spaces so that every line fits the element's
// width, uses as few of its lines as it can and centres them, and shrinks the font when even all its lines
// are not enough. Widths are estimated from the font size, close enough for the game's font.
class WrappedLabel : public platform::ComponentOf<WrappedLabel> {
  public:
    struct Look {
        float fontSize = 24.0f;
        platform::Color color = platform::kWhite;
        bool bold = false;
    };

    // The font never shrinks below this share of its size.
    static constexpr float SmallestFontShare = 0.7f;

    WrappedLabel(std::vector<platform::ObjectRef<platform::TextLabel>> lines, float width, Look look)
        : lines_(std::move(lines)), width_(width), look_(look) {}

    const std::string& text() const { return text_; }
    void setText(std::string_view text);
    // The lines as shown now, empty ones left out.
    std::vector<std::string> shownLines() const;

  private:
    std::size_t charactersPerLine(float fontSize) const;

    std::vector<platform::ObjectRef<platform::TextLabel>> lines_;
    float width_;
    Look look_;
    std::string text_;
};

// Greedy breaking at spaces into lines of at most `perLine` characters (UTF-8 aware); a word longer than
// a line keeps a line of its own.
std::vector<std::string> BreakLines(std::string_view text, std::size_t perLine);

// An element `width` wide, as tall as `lineCount` lines, centred at `position` from the parent's
// `anchor`, with its wrapped text.
WrappedLabel& AddWrappedText(platform::Engine& engine, platform::SceneObject& parent, std::string name,
                             platform::Vec2 anchor, platform::Vec2 position, float width, int lineCount,
                             WrappedLabel::Look look);
// The same under `parent`, in the parent's engine, answered as a reference a panel keeps.
platform::ObjectRef<WrappedLabel> AddWrappedTextRef(platform::SceneObject& parent, std::string name,
                                                    platform::Vec2 anchor, platform::Vec2 position,
                                                    float width, int lineCount, WrappedLabel::Look look);

}  // namespace convoy
