#pragma once

#include "platform/component.h"
#include "platform/render/geometry.h"

namespace convoy::platform {

// A rectangle on the logical screen: origin top left, y down, in logical pixels.
struct ScreenRect {
    float left = 0.0f;
    float top = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    Vec2 centre() const { return {left + width * 0.5f, top + height * 0.5f}; }
    bool contains(Vec2 point) const {
        return point.x >= left && point.x <= left + width && point.y >= top && point.y <= top + height;
    }
    // Whether the two share more than an edge.
    bool overlaps(const ScreenRect& other) const {
        return left < other.left + other.width && other.left < left + width &&
               top < other.top + other.height && other.top < top + height;
    }
    friend bool operator==(const ScreenRect&, const ScreenRect&) = default;
};

// The whole logical screen.
inline constexpr ScreenRect kFullScreen{0.0f, 0.0f, static_cast<float>(kLogicalWidth),
                                        static_cast<float>(kLogicalHeight)};

// Where a piece of the interface sits: anchored inside the nearest UiRect above it, or inside the screen.
// Layout values read as a designer lays out a portrait screen: anchors and pivot from 0 to 1 with (0, 0)
// the bottom left of the parent, offsets in logical pixels with y up. When both anchors agree the element
// has `size`; when they differ it stretches between them, grown by `size`. The object's local scale shrinks
// or grows the element about its pivot, children included, so pop-in animations work on the interface too.
class UiRect : public ComponentOf<UiRect> {
  public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition{};
    Vec2 size{100.0f, 100.0f};

    // Anchors everything at one point of the parent.
    void setAnchor(Vec2 anchor) { anchorMin = anchorMax = anchor; }
    // Covers the parent edge to edge.
    void stretchToParent() {
        anchorMin = {0.0f, 0.0f};
        anchorMax = {1.0f, 1.0f};
        size = {};
        anchoredPosition = {};
    }

    // Where it is drawn now, scales of its own and of its UiRect ancestors applied.
    ScreenRect screenRect() const;
    // The combined scale of this element and its UiRect ancestors (text sizes follow it).
    Vec2 screenScale() const;

  private:
    struct Placement {
        ScreenRect rect;
        Vec2 scale{1.0f, 1.0f};
        Vec2 layoutSize{};  // before any scale: the frame its children lay out in
    };
    Placement place() const;
};

// The UiRect of an object, or of its nearest ancestor that has one; none for plain world objects.
const UiRect* NearestUiRect(const SceneObject& object);

}  // namespace convoy::platform
