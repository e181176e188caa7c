#pragma once

#include <string_view>

#include "platform/profile.h"

namespace convoy::platform::sdl {

// Whether a desktop to open the window on is named in the environment: an X or Wayland display, or a
// video driver asked for by name. Without one SDL would fall back to drawing nowhere.
bool DisplayNamed(const EnvironmentLookup& environment);

// Whether the video driver SDL settled on draws nowhere a player can see.
bool IsInvisibleDriver(std::string_view driver);

}  // namespace convoy::platform::sdl
