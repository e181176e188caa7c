#pragma once

#include <optional>

#include "platform/ui/ui_rect.h"

namespace convoy::platform {

enum class ScreenOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight };

// What the display tells the interface about itself, in its own pixels.
struct DisplayInfo {
    float widthPixels = static_cast<float>(kLogicalWidth);
    float heightPixels = static_cast<float>(kLogicalHeight);
    // The part free of notches and rounded corners: x, y from the bottom left as displays report it.
    float safeX = 0.0f;
    float safeY = 0.0f;
    float safeWidth = static_cast<float>(kLogicalWidth);
    float safeHeight = static_cast<float>(kLogicalHeight);
    ScreenOrientation orientation = ScreenOrientation::Portrait;
};

// A desktop window has no cut-outs: the whole portrait screen is safe, unless a phone's display is being
// simulated.
DisplayInfo CurrentDisplay();
// The safe part of the logical screen.
ScreenRect SafeArea();

// A portrait display of the logical screen's size whose top and bottom `top` and `bottom` logical pixels
// are cut out (a notch, a home bar); both are clamped so that some screen stays safe.
DisplayInfo NotchedDisplay(float top, float bottom);
// Replaces what CurrentDisplay reports until the next call; none goes back to the real display.
void SimulateDisplay(std::optional<DisplayInfo> display);

// Puts the display back as it was when the scope ends (tests).
class SimulatedDisplayScope {
  public:
    explicit SimulatedDisplayScope(std::optional<DisplayInfo> display);
    ~SimulatedDisplayScope();
    SimulatedDisplayScope(const SimulatedDisplayScope&) = delete;
    SimulatedDisplayScope& operator=(const SimulatedDisplayScope&) = delete;

  private:
    std::optional<DisplayInfo> previous_;
};

// Where the interface may lie on a canvas of `canvasSize` units laid over the display: the safe size and
// the offsets from each edge, in canvas units. A phone of 2:1 or longer that reports its whole screen as
// safe still has a cut-out on the side it is held by; it is estimated at 3.52 % of the longer side.
struct SafeZone {
    float screenToRect = 1.0f;  // canvas units per display pixel
    float width = 0.0f;
    float height = 0.0f;
    float offsetBot = 0.0f;
    float offsetLeft = 0.0f;
    float offsetTop = 0.0f;
    float offsetRight = 0.0f;
};
SafeZone MeasureSafeZone(const DisplayInfo& display, Vec2 canvasSize);
// The cut-out guessed for a long screen, in display pixels; 0 below 2:1.
float EstimatedCutOut(const DisplayInfo& display);

}  // namespace convoy::platform
