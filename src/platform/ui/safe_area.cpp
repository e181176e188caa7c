/*
 * Turns a display's report of its safe region into coordinates the interface can lay itself out
 * in. SafeArea scales the current display to the logical screen, taking the report as it is, while
 * MeasureSafeZone works on whatever display it is given and adds an estimated cut-out where a long
 * screen reports none. The current display is a default one unless a simulated one has been set,
 * and that setting is shared by the whole process.
 */
#include "platform/ui/safe_area.h"

#include <algorithm>
#include <cmath>

namespace convoy::platform {
namespace {

// Empty means no simulation. SimulateDisplay and SimulatedDisplayScope both write it, so the last
// writer wins.
std::optional<DisplayInfo> simulated;

constexpr float kSameSide = 0.00001f;
constexpr float kNoOffset = 0.00000001f;
constexpr float kCutOutShare = 0.0352f;
// Whatever the simulation asks for, this much of the screen's height stays usable.
constexpr float kLeastSafeHeight = 0.5f * static_cast<float>(kLogicalHeight);

// A measured offset stands; none at all means the screen may still hide a cut-out on the side it is
// turned to. Offsets are canvas units, so the estimate (display pixels) is scaled like everything else.
float CheckOffset(float offset, ScreenOrientation orient, const DisplayInfo& display, float factor) {
    if (std::abs(offset) >= kNoOffset) return offset;
    return display.orientation == orient ? EstimatedCutOut(display) * factor : 0.0f;
}

bool IsPortrait(ScreenOrientation orientation) {
    return orientation == ScreenOrientation::Portrait || orientation == ScreenOrientation::PortraitUpsideDown;
}

}  // namespace

DisplayInfo CurrentDisplay() { return simulated.value_or(DisplayInfo{}); }

ScreenRect SafeArea() {
    const DisplayInfo display = CurrentDisplay();
    const float toLogicalX = kFullScreen.width / display.widthPixels;
    const float toLogicalY = kFullScreen.height / display.heightPixels;
    // The display measures y from the bottom and the logical screen from the top: a height of 2000
    // with safeY 60 and safeHeight 1800 leaves 140 at the top.
    const float top = display.heightPixels - display.safeY - display.safeHeight;
    return {display.safeX * toLogicalX, top * toLogicalY, display.safeWidth * toLogicalX,
            display.safeHeight * toLogicalY};
}

DisplayInfo NotchedDisplay(float top, float bottom) {
    const float room = static_cast<float>(kLogicalHeight) - kLeastSafeHeight;
    bottom = std::clamp(bottom, 0.0f, room);
    // The bottom is served first and the top gets what is left of the room. If each asks for 0.4
    // of the height, the bottom keeps 0.4 and the top is cut to 0.1.
    top = std::clamp(top, 0.0f, room - bottom);
    DisplayInfo display;
    display.safeY = bottom;
    display.safeHeight = display.heightPixels - top - bottom;
    return display;
}

void SimulateDisplay(std::optional<DisplayInfo> display) { simulated = display; }

// The old value is saved before the body overwrites it. Nested scopes must end in reverse order,
// or an outer display comes back too early.
SimulatedDisplayScope::SimulatedDisplayScope(std::optional<DisplayInfo> display) : previous_(simulated) {
    simulated = display;
}

SimulatedDisplayScope::~SimulatedDisplayScope() { simulated = previous_; }

float EstimatedCutOut(const DisplayInfo& display) {
    const float longer = std::max(display.widthPixels, display.heightPixels);
    const float shorter = std::min(display.widthPixels, display.heightPixels);
    // The ratio is rounded down, so exactly 2:1 counts as long: 2400 by 1080 gives 84.48 pixels,
    // 1920 by 1080 gives 0.
    if (shorter <= 0.0f || std::floor(longer / shorter) < 2.0f) return 0.0f;
    return longer * kCutOutShare;
}

SafeZone MeasureSafeZone(const DisplayInfo& display, Vec2 canvasSize) {
    SafeZone zone;
    // Without a height there is no scale to compute; the caller gets the default zone, with a
    // scale of 1 and no size.
    if (display.heightPixels <= 0.0f) return zone;
    zone.screenToRect = canvasSize.y / display.heightPixels;
    const float factor = zone.screenToRect;
    zone.height = display.safeHeight * factor;
    // For 1080 by 2400 pixels, all safe and upright, on a canvas 1200 units high, the scale is 0.5
    // and the height drops from 1200 to 1157.76. The missing 42.24 then turns up as offsetTop.
    if (std::abs(display.safeHeight - display.heightPixels) < kSameSide && IsPortrait(display.orientation))
        zone.height -= EstimatedCutOut(display) * factor;
    zone.width = display.safeWidth * factor;
    const bool landscape = !IsPortrait(display.orientation);
    if (std::abs(display.safeWidth - display.widthPixels) < kSameSide && landscape)
        zone.width -= EstimatedCutOut(display) * factor;
    // Bottom and left come first because top and right are whatever they and the safe size leave
    // over. Upside down, the estimate lands here and the top is left with about nothing.
    zone.offsetBot =
        CheckOffset(display.safeY * factor, ScreenOrientation::PortraitUpsideDown, display, factor);
    zone.offsetLeft = CheckOffset(display.safeX * factor, ScreenOrientation::LandscapeLeft, display, factor);
    zone.offsetTop = CheckOffset(canvasSize.y - zone.height - zone.offsetBot, ScreenOrientation::Portrait,
                                 display, factor);
    zone.offsetRight = CheckOffset(canvasSize.x - zone.width - zone.offsetLeft,
                                   ScreenOrientation::LandscapeRight, display, factor);
    return zone;
}

}  // namespace convoy::platform
