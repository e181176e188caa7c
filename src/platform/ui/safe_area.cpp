#include "platform/ui/safe_area.h"

namespace convoy::platform {

DisplayInfo CurrentDisplay() { return {}; }

ScreenRect SafeArea() {
    const DisplayInfo display = CurrentDisplay();
    const float toLogicalX = kFullScreen.width / display.widthPixels;
    const float toLogicalY = kFullScreen.height / display.heightPixels;
    const float top = display.heightPixels - display.safeY - display.safeHeight;
    return {display.safeX * toLogicalX, top * toLogicalY, display.safeWidth * toLogicalX,
            display.safeHeight * toLogicalY};
}

}  // namespace convoy::platform
