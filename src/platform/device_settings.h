#pragma once

namespace convoy::platform {

// What the game asks of the device besides the frame rate; the backends apply it.
struct DeviceSettings {
    bool multiTouchEnabled = true;
    bool screenNeverSleeps = false;
};

}  // namespace convoy::platform
