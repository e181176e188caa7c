#pragma once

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

// A desktop window has no cut-outs: the whole portrait screen is safe.
DisplayInfo CurrentDisplay();
// The safe part of the logical screen.
ScreenRect SafeArea();

}  // namespace convoy::platform
