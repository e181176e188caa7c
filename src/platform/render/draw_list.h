#pragma once

#include <string>
#include <variant>
#include <vector>

#include "platform/render/geometry.h"

namespace convoy::platform {

// Everything here is in logical screen pixels (540×960, origin top left, y down); world-space objects are
// placed through a Camera2D before they reach the list.

struct SpriteItem {
    std::string picture{};
    Vec2 centre{};
    Vec2 size{};
    float rotationDegrees = 0.0f;  // clockwise on screen
    Color tint = kWhite;
    float opacity = 1.0f;
    bool flipX = false;
    bool flipY = false;

    friend bool operator==(const SpriteItem&, const SpriteItem&) = default;
};

enum class TextAlign { Left, Centre, Right };

struct TextItem {
    std::string text{};  // utf-8
    // Left/centre/right of the text's line box sits here, vertically centred on it.
    Vec2 position{};
    float fontSize = 24.0f;  // pixel height of the font
    TextAlign align = TextAlign::Left;
    Color color = kWhite;
    float opacity = 1.0f;
    bool bold = false;
    // The width of the text's box: a longer line is drawn smaller, whole, inside it. 0 leaves it unbounded.
    float maxWidth = 0.0f;

    friend bool operator==(const TextItem&, const TextItem&) = default;
};

// The share of its size a line `width` wide is drawn at to fit `maxWidth` (0: any width): 1 when it fits.
float FitShare(float width, float maxWidth);

// Horizontal fills grow from the left edge, vertical fills from the bottom edge.
enum class FillDirection { Horizontal, Vertical };

// A picture, or a plain rectangle of `color` when the picture is empty, shown only up to `fillAmount`.
struct FilledImageItem {
    std::string picture{};
    Vec2 centre{};
    Vec2 size{};
    Color color = kWhite;
    float opacity = 1.0f;
    float fillAmount = 1.0f;  // 0..1
    FillDirection direction = FillDirection::Horizontal;

    friend bool operator==(const FilledImageItem&, const FilledImageItem&) = default;
};

struct RectItem {
    Vec2 centre{};
    Vec2 size{};
    Color color = kWhite;
    float opacity = 1.0f;
    float outlineWidth = 0.0f;  // 0 draws a solid rectangle

    friend bool operator==(const RectItem&, const RectItem&) = default;
};

using DrawShape = std::variant<SpriteItem, TextItem, FilledImageItem, RectItem>;

struct DrawItem {
    int sortingOrder = 0;
    DrawShape shape;

    // Items compare by value: an item equal to last frame's paints the same pixels.
    friend bool operator==(const DrawItem&, const DrawItem&) = default;
};

// One frame's drawing, in the order the renderer paints it: by sorting order, then by submission.
class DrawList {
  public:
    void add(int sortingOrder, DrawShape shape);

    // Items added until the matching endGroup fade with the group; nested groups multiply.
    void beginGroup(float opacity);
    void endGroup();

    void clear();
    bool empty() const { return items_.empty(); }
    const std::vector<DrawItem>& submitted() const { return items_; }
    // Painter's order; stable, so equal sorting orders keep submission order.
    std::vector<const DrawItem*> ordered() const;
    // The same into `order`, whose room is kept from frame to frame.
    void ordered(std::vector<const DrawItem*>& order) const;

  private:
    std::vector<DrawItem> items_;
    std::vector<float> groupOpacity_;
};

float OpacityOf(const DrawShape& shape);

}  // namespace convoy::platform
