#pragma once

#include <optional>

#include "platform/component.h"
#include "platform/routine.h"
#include "platform/ui/safe_area.h"

namespace convoy {

namespace platform {
class UiRect;
}

// Keeps a piece of the interface laid out on the screen clear of the display's cut-outs. A bar stretched
// along the top (or bottom) edge moves in by the top (or bottom) inset, unless its layout already set it
// off the edge; anything else becomes a panel filling the safe part of the screen. Offsets are canvas
// units.
class SafeZoneMover : public platform::ComponentOf<SafeZoneMover> {
  public:
    // The safe area can be reported late: it aligns again this long after it woke.
    static constexpr double FirstRealign = 1.0;
    static constexpr double SecondRealign = 3.0;

    // Nothing without a UiRect on its object.
    void Align();
    // Stretched along the top or the bottom edge.
    static bool IsBar(const platform::UiRect& rect);

    float screenToRect() const { return Zone().screenToRect; }
    float height() const { return Zone().height; }
    float width() const { return Zone().width; }
    float offsetBot() const { return Zone().offsetBot; }
    float offsetLeft() const { return Zone().offsetLeft; }
    float offsetTop() const { return Zone().offsetTop; }
    float offsetRight() const { return Zone().offsetRight; }
    static float GetOffsetEstimated() { return platform::EstimatedCutOut(platform::CurrentDisplay()); }

    // Lifts the element by how far `offset` is below the one set last (a bar appearing under it).
    void SetOffset(float offset);

  protected:
    void awake() override;

  private:
    static platform::SafeZone Zone();
    platform::Routine AlignLater();
    void AlignBar(platform::UiRect& rect);

    float currOffset_ = 0.0f;
    // Whether the layout put the bar on the edge itself, as read at its first alignment.
    std::optional<bool> barOnEdge_;
};

// Where a window's parts reach along one axis, measured from its own bottom (or left) edge.
struct WindowReach {
    float low = 0.0f;
    float high = 0.0f;
};

// Keeps a window laid out in the middle of a full-screen panel inside that panel once the panel is cut down
// to the safe part of the screen: it moves from where its layout put it just far enough that neither it nor
// what sticks out of it (a close button on its corner) crosses the panel's edge or reaches into the banner
// ad's strip along its bottom; one too big for the room is drawn smaller, just enough to fit, and sits in
// the middle of it. Offsets are canvas units.
class WindowInsidePanel : public platform::ComponentOf<WindowInsidePanel> {
  public:
    // Anchored at its panel's middle.
    static bool IsWindow(const platform::UiRect& rect);
    // Places the window for a panel `panelSize` big, from its layout position, above a strip `keptFree`
    // tall along the panel's bottom; nothing without a UiRect.
    void Fit(platform::Vec2 panelSize, float keptFree = 0.0f);
    // The share of its size the window is drawn at: below 1 only when the panel is too small for it.
    float Shrink() const { return shrink_; }

  private:
    // How far below and above its own bottom edge the window and all its parts reach, along one axis.
    WindowReach Reach(int axis) const;

    std::optional<platform::Vec2> layoutPosition_;
    WindowReach reach_[2];
    float shrink_ = 1.0f;
};

// Moves an element down out from under the top cut-out each time it is enabled, from where its layout
// put it, so showing it again never moves it further.
class TopSafeArea : public platform::ComponentOf<TopSafeArea> {
  public:
    // The top inset of the current display, in canvas units.
    static float TopInset();
    // Places the element the inset below where its layout put it (again after the display changed).
    void Apply();

  protected:
    void onEnable() override;

  private:
    std::optional<float> layoutY_;
};

}  // namespace convoy
