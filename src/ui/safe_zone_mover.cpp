/*
 * Fits interface elements to the safe part of the display and clear of a banner ad. SafeZoneMover
 * aligns on waking and twice later: a bar on an edge shifts by the inset, while another element
 * becomes a safe-area panel whose centred child windows go through WindowInsidePanel::Fit.
 * TopSafeArea works alone and lowers its element on each enable. These components overwrite layout
 * values and run repeatedly, so they remember what they need of the layout at first use.
 */
#include "ui/safe_zone_mover.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "ads/banner_overlay.h"
#include "platform/log.h"
#include "platform/scene_object.h"
#include "platform/ui/ui_rect.h"

namespace convoy {
namespace {

constexpr float kOnEdge = 0.0001f;

constexpr platform::Vec2 kCanvas{platform::kFullScreen.width, platform::kFullScreen.height};

}  // namespace

platform::SafeZone SafeZoneMover::Zone() {
    return platform::MeasureSafeZone(platform::CurrentDisplay(), kCanvas);
}

void SafeZoneMover::awake() {
    Align();
    startRoutine(AlignLater());
}

platform::Routine SafeZoneMover::AlignLater() {
    co_await platform::WaitForSecondsRealtime{FirstRealign};
    Align();
    // Only the difference is waited, 3 - 1 = 2 seconds, so the last alignment comes 3 seconds
    // after the start.
    co_await platform::WaitForSecondsRealtime{SecondRealign - FirstRealign};
    Align();
}

bool SafeZoneMover::IsBar(const platform::UiRect& rect) {
    const bool top =
        rect.anchorMin == platform::Vec2{0.0f, 1.0f} && rect.anchorMax == platform::Vec2{1.0f, 1.0f};
    const bool bottom =
        rect.anchorMin == platform::Vec2{0.0f, 0.0f} && rect.anchorMax == platform::Vec2{1.0f, 0.0f};
    return top || bottom;
}

void SafeZoneMover::Align() {
    auto* rect = getComponent<platform::UiRect>();
    if (rect == nullptr) return;
    if (IsBar(*rect)) {
        AlignBar(*rect);
        return;
    }
    const platform::SafeZone zone = Zone();
    // With anchors and pivot in the bottom left corner, the position is simply the left and bottom
    // insets and the size is absolute. Such a rect is not a bar either, so later alignments take
    // this same path.
    rect->anchorMin = rect->anchorMax = rect->pivot = {0.0f, 0.0f};
    rect->anchoredPosition = {zone.offsetLeft, zone.offsetBot};
    rect->size = {zone.width, zone.height};
    for (platform::SceneObject* child : sceneObject().children()) {
        const auto* childRect = child->getComponent<platform::UiRect>();
        if (childRect == nullptr || !WindowInsidePanel::IsWindow(*childRect)) continue;
        auto* window = child->getComponent<WindowInsidePanel>();
        if (window == nullptr) window = &child->addComponent<WindowInsidePanel>();
        // The banner ad's strip along the bottom is no place for a window either.
        window->Fit(rect->size, BannerOverlay::BannerHeight());
    }
}

void SafeZoneMover::AlignBar(platform::UiRect& rect) {
    // Asked only once: after the first move the bar's y is the inset, which would read as a bar
    // set off the edge.
    if (!barOnEdge_) barOnEdge_ = std::abs(rect.anchoredPosition.y) < kOnEdge;
    if (!*barOnEdge_) return;
    const bool top = rect.anchorMin.y > 0.5f;
    const float y = top ? -offsetTop() : offsetBot();
    // Aligned at start and twice more: only a move is worth a line.
    if (y == rect.anchoredPosition.y) return;
    rect.anchoredPosition.y = y;
    platform::LogDebug((top ? "AlignTop " : "AlignBottom ") + std::to_string(y));
}

void SafeZoneMover::SetOffset(float offset) {
    // Only the change since the last offset is applied: 50 after 0 lowers the element by 50, and
    // going back to 0 raises it by 50.
    if (auto* rect = getComponent<platform::UiRect>()) rect->anchoredPosition.y += currOffset_ - offset;
    currOffset_ = offset;
}

bool WindowInsidePanel::IsWindow(const platform::UiRect& rect) {
    constexpr platform::Vec2 kMiddle{0.5f, 0.5f};
    return rect.anchorMin == kMiddle && rect.anchorMax == kMiddle;
}

namespace {

float Along(platform::Vec2 v, int axis) { return axis == 0 ? v.x : v.y; }

// Widens `reach` by every part under `object`, laid out in a frame `frame` long starting at `base`.
void ExtendBy(const platform::SceneObject& object, float base, float frame, int axis, WindowReach& reach) {
    for (const platform::SceneObject* child : object.children()) {
        const auto* part = child->getComponent<platform::UiRect>();
        if (part == nullptr) continue;
        const float from = Along(part->anchorMin, axis);
        const float to = Along(part->anchorMax, axis);
        const float pivot = Along(part->pivot, axis);
        // The length is the anchors' share of the frame plus `size`. In a frame of 400, a corner
        // button of 60 with both anchors at 1 and its pivot at 0.5 runs from 370 to 430, so it
        // sticks out by 30.
        const float own = (to - from) * frame + Along(part->size, axis);
        const float low =
            base + (from + (to - from) * pivot) * frame + Along(part->anchoredPosition, axis) - pivot * own;
        reach.low = std::min(reach.low, low);
        reach.high = std::max(reach.high, low + own);
        ExtendBy(*child, low, own, axis, reach);
    }
}

}  // namespace

WindowReach WindowInsidePanel::Reach(int axis) const {
    const float size = Along(getComponent<platform::UiRect>()->size, axis);
    WindowReach reach{0.0f, size};
    ExtendBy(sceneObject(), 0.0f, size, axis, reach);
    return reach;
}

void WindowInsidePanel::Fit(platform::Vec2 panelSize, float keptFree) {
    auto* rect = getComponent<platform::UiRect>();
    if (rect == nullptr) return;
    // Read before the position is first written here, so repeated fits start from the layout and
    // do not drift. Parts added to the window later are not measured.
    if (!layoutPosition_) {
        layoutPosition_ = rect->anchoredPosition;
        reach_[0] = Reach(0);
        reach_[1] = Reach(1);
    }
    // The room left above the strip kept free, whose middle lies half the strip above the panel's.
    const platform::Vec2 room{panelSize.x, std::max(0.0f, panelSize.y - keptFree)};
    const float lift = (panelSize.y - room.y) / 2.0f;
    const float wide = reach_[0].high - reach_[0].low;
    const float tall = reach_[1].high - reach_[1].low;
    // Lets the first fit at full size after a shrunk one put the scale back to 1.
    const bool wasShrunk = shrink_ < 1.0f;
    // One share for both axes keeps the proportions; an axis with no extent counts as fitting,
    // which avoids a division by zero.
    shrink_ = std::min({1.0f, wide > 0.0f ? room.x / wide : 1.0f, tall > 0.0f ? room.y / tall : 1.0f});
    // The window turns about its pivot, which sits at room / 2 + position from the room's bottom edge.
    const float shrink = shrink_;
    const auto fit = [shrink](float panel, float size, float pivot, float layout, WindowReach reach) {
        // The pivot's limits, from the panel's middle: panel 800, size 400, pivot 0.5 and reach 0
        // to 430 give -200 and 170, so a layout position of 250 becomes 170 and one of 0 stays.
        const float lowest = shrink * (pivot * size - reach.low) - panel / 2.0f;
        const float highest = panel / 2.0f - shrink * (reach.high - pivot * size);
        // On the axis that set the shrink both limits meet, and rounding can swap them; std::clamp
        // must not get its bounds reversed.
        if (lowest > highest) return (lowest + highest) / 2.0f;
        return std::clamp(layout, lowest, highest);
    };
    // The layout's y counts from the panel's middle, so the lift is taken off to measure from the
    // room's middle and added back afterwards.
    rect->anchoredPosition = {
        fit(room.x, rect->size.x, rect->pivot.x, layoutPosition_->x, reach_[0]),
        lift + fit(room.y, rect->size.y, rect->pivot.y, layoutPosition_->y - lift, reach_[1])};
    // A window that fits keeps whatever scale its own motions give it.
    if (shrink_ < 1.0f || wasShrunk) transform().setLocalScale({shrink_, shrink_, 1.0f});
}

float TopSafeArea::TopInset() {
    const platform::DisplayInfo display = platform::CurrentDisplay();
    // The height left above the safe area, with safeY as the part below it: 2400 - 2250 - 50 = 100
    // pixels, turned into canvas units by the next line.
    const float inset = std::abs(display.heightPixels - display.safeHeight - display.safeY);
    return inset * platform::MeasureSafeZone(display, kCanvas).screenToRect;
}

void TopSafeArea::onEnable() { Apply(); }

void TopSafeArea::Apply() {
    auto* rect = getComponent<platform::UiRect>();
    if (rect == nullptr) return;
    if (!layoutY_) layoutY_ = rect->anchoredPosition.y;
    rect->anchoredPosition.y = *layoutY_ - TopInset();
}

}  // namespace convoy
