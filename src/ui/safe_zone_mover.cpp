#include "ui/safe_zone_mover.h"

#include <algorithm>
#include <cmath>
#include <string>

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
    rect->anchorMin = rect->anchorMax = rect->pivot = {0.0f, 0.0f};
    rect->anchoredPosition = {zone.offsetLeft, zone.offsetBot};
    rect->size = {zone.width, zone.height};
    for (platform::SceneObject* child : sceneObject().children()) {
        const auto* childRect = child->getComponent<platform::UiRect>();
        if (childRect == nullptr || !WindowInsidePanel::IsWindow(*childRect)) continue;
        auto* window = child->getComponent<WindowInsidePanel>();
        if (window == nullptr) window = &child->addComponent<WindowInsidePanel>();
        window->Fit(rect->size);
    }
}

void SafeZoneMover::AlignBar(platform::UiRect& rect) {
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
    if (auto* rect = getComponent<platform::UiRect>()) rect->anchoredPosition.y += currOffset_ - offset;
    currOffset_ = offset;
}

bool WindowInsidePanel::IsWindow(const platform::UiRect& rect) {
    constexpr platform::Vec2 kMiddle{0.5f, 0.5f};
    return rect.anchorMin == kMiddle && rect.anchorMax == kMiddle;
}

WindowInsidePanel::Extent WindowInsidePanel::Reach(int axis) const {
    const auto along = [axis](platform::Vec2 v) { return axis == 0 ? v.x : v.y; };
    const auto& rect = *getComponent<platform::UiRect>();
    const float size = along(rect.size);
    Extent reach{0.0f, size};
    for (const platform::SceneObject* child : sceneObject().children()) {
        const auto* part = child->getComponent<platform::UiRect>();
        // Parts stretched along the window stay inside it.
        if (part == nullptr || along(part->anchorMin) != along(part->anchorMax)) continue;
        const float low = along(part->anchorMin) * size + along(part->anchoredPosition) -
                          along(part->pivot) * along(part->size);
        reach.low = std::min(reach.low, low);
        reach.high = std::max(reach.high, low + along(part->size));
    }
    return reach;
}

void WindowInsidePanel::Fit(platform::Vec2 panelSize) {
    auto* rect = getComponent<platform::UiRect>();
    if (rect == nullptr) return;
    if (!layoutPosition_) {
        layoutPosition_ = rect->anchoredPosition;
        reach_[0] = Reach(0);
        reach_[1] = Reach(1);
    }
    const auto fit = [](float panel, float size, float pivot, float layout, Extent reach) {
        // The window's bottom edge sits at panel / 2 + position - pivot × size.
        const float lowest = pivot * size - panel / 2.0f - reach.low;
        const float highest = panel / 2.0f + pivot * size - reach.high;
        if (lowest > highest) return (lowest + highest) / 2.0f;
        return std::clamp(layout, lowest, highest);
    };
    rect->anchoredPosition = {fit(panelSize.x, rect->size.x, rect->pivot.x, layoutPosition_->x, reach_[0]),
                              fit(panelSize.y, rect->size.y, rect->pivot.y, layoutPosition_->y, reach_[1])};
}

float TopSafeArea::TopInset() {
    const platform::DisplayInfo display = platform::CurrentDisplay();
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
