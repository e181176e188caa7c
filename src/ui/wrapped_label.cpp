/*
 * Spreads one text over a fixed set of line labels. setText estimates how many characters fit the
 * width, breaks the text, lowers the font size until the lines suffice or the limit is reached,
 * and then fills and places the labels. AddWrappedText builds the element and its labels but gives
 * the lines no position of their own; that is done by setText.
 */
#include "ui/wrapped_label.h"

#include <algorithm>
#include <utility>

#include "platform/engine.h"
#include "platform/ui/text_label.h"
#include "platform/ui/ui_rect.h"

namespace convoy {
namespace {

// An average character of the game's font is about this share of the font size wide; bold a little more.
constexpr float kCharacterWidth = 0.52f;
constexpr float kBoldCharacterWidth = 0.56f;
// Lines sit this many font sizes apart.
constexpr float kLineSpacing = 1.25f;

// For example "é" is the bytes C3 A9: C3 masked with C0 gives C0 and counts, A9 gives 80 and does
// not, so the result is 1.
std::size_t Characters(std::string_view text) {
    // Continuation bytes of UTF-8 do not start a character.
    return static_cast<std::size_t>(
        std::count_if(text.begin(), text.end(), [](char byte) { return (byte & 0xC0) != 0x80; }));
}

// Runs of spaces give no empty words: "  a  b " yields "a" and "b". Only the space character
// separates, so a tab or newline stays inside its word. The views point into the given text and
// must not outlive it.
std::vector<std::string_view> Words(std::string_view text) {
    std::vector<std::string_view> words;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const auto start = text.find_first_not_of(' ', pos);
        if (start == std::string_view::npos) break;
        auto end = text.find(' ', start);
        if (end == std::string_view::npos) end = text.size();
        words.push_back(text.substr(start, end - start));
        pos = end;
    }
    return words;
}

}  // namespace

std::vector<std::string> BreakLines(std::string_view text, std::size_t perLine) {
    std::vector<std::string> lines;
    for (std::string_view word : Words(text)) {
        // The 1 is the joining space. With perLine 10, "update the game now" gives "update the" (6
        // + 1 + 3 = 10) and then "game now", since 10 + 1 + 4 is too long. An empty text gives no
        // lines.
        if (!lines.empty() && Characters(lines.back()) + 1 + Characters(word) <= perLine) {
            lines.back().append(" ").append(word);
        } else {
            lines.emplace_back(word);
        }
    }
    return lines;
}

// Rounds down, with at least one character. At width 300 and size 24 a regular character takes
// 12.48, giving 24 per line; a bold one takes 13.44, giving 22.
std::size_t WrappedLabel::charactersPerLine(float fontSize) const {
    const float character = fontSize * (look_.bold ? kBoldCharacterWidth : kCharacterWidth);
    return std::max<std::size_t>(1, static_cast<std::size_t>(width_ / character));
}

void WrappedLabel::setText(std::string_view text) {
    text_ = text;
    const float smallest = look_.fontSize * SmallestFontShare;
    float fontSize = look_.fontSize;
    std::vector<std::string> lines = BreakLines(text, charactersPerLine(fontSize));
    // Goes down in steps of 1 and stops before passing the limit: from 24 the limit is 16.8, so 17
    // is the last size tried. The text is broken anew at each size because more characters fit.
    while (lines.size() > lines_.size() && fontSize - 1.0f >= smallest) {
        fontSize -= 1.0f;
        lines = BreakLines(text, charactersPerLine(fontSize));
    }
    // Whatever still does not fit joins the last line rather than being lost.
    while (lines.size() > lines_.size() && lines.size() > 1) {
        std::string last = std::move(lines.back());
        lines.pop_back();
        lines.back().append(" ").append(last);
    }

    const float spacing = fontSize * kLineSpacing;
    // Half the distance between the first and last line, counted in lines. Two lines at size 24
    // are 30 apart and sit at +15 and -15; three sit at +30, 0 and -30.
    const float middle = (static_cast<float>(lines.size()) - 1.0f) * 0.5f;
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        platform::TextLabel* line = lines_[i].get();
        if (line == nullptr) continue;
        // Labels past the last line are emptied, otherwise the end of an earlier, longer text
        // would stay on screen.
        line->setText(i < lines.size() ? std::string_view(lines[i]) : std::string_view());
        line->fontSize = fontSize;
        if (auto* rect = line->sceneObject().getComponent<platform::UiRect>()) {
            rect->anchoredPosition.y = (middle - static_cast<float>(i)) * spacing;
            rect->size.y = spacing;
        }
    }
}

std::vector<std::string> WrappedLabel::shownLines() const {
    std::vector<std::string> shown;
    for (const auto& line : lines_) {
        if (line && !line->text().empty()) shown.push_back(line->text());
    }
    return shown;
}

WrappedLabel& AddWrappedText(platform::Engine& engine, platform::SceneObject& parent, std::string name,
                             platform::Vec2 anchor, platform::Vec2 position, float width, int lineCount,
                             WrappedLabel::Look look) {
    platform::SceneObject& element = engine.createObject(std::move(name), &parent);
    auto& area = element.addComponent<platform::UiRect>();
    area.setAnchor(anchor);
    area.anchoredPosition = position;
    // The height is reserved for all the lines at the full font size: two lines at size 24 make
    // 60. A later setText moves and resizes the lines but leaves this area alone.
    area.size = {width, look.fontSize * kLineSpacing * static_cast<float>(lineCount)};

    std::vector<platform::ObjectRef<platform::TextLabel>> lines;
    for (int i = 0; i < lineCount; ++i) {
        platform::SceneObject& line = engine.createObject("Line" + std::to_string(i + 1), &element);
        line.addComponent<platform::UiRect>().size = {width, look.fontSize * kLineSpacing};
        auto& label = line.addComponent<platform::TextLabel>();
        label.fontSize = look.fontSize;
        label.color = look.color;
        label.bold = look.bold;
        lines.push_back(line.refTo(label));
    }
    return element.addComponent<WrappedLabel>(std::move(lines), width, look);
}

platform::ObjectRef<WrappedLabel> AddWrappedTextRef(platform::SceneObject& parent, std::string name,
                                                    platform::Vec2 anchor, platform::Vec2 position,
                                                    float width, int lineCount, WrappedLabel::Look look) {
    WrappedLabel& label =
        AddWrappedText(parent.engine(), parent, std::move(name), anchor, position, width, lineCount, look);
    return label.sceneObject().refTo(label);
}

}  // namespace convoy
