#include "ui/safe_zone_mover.h"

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
