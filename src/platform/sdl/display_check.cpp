/*
 * Tells from three environment variables whether a display is named, counting a variable set to
 * nothing as absent, and recognises the two SDL drivers that show no window.
 */
#include "platform/sdl/display_check.h"

#include <array>

namespace convoy::platform::sdl {

bool DisplayNamed(const EnvironmentLookup& environment) {
    constexpr std::array<std::string_view, 3> kNames{"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"};
    for (const std::string_view name : kNames) {
        if (auto value = environment(name); value && !value->empty()) return true;
    }
    return false;
}

bool IsInvisibleDriver(std::string_view driver) { return driver == "offscreen" || driver == "dummy"; }

}  // namespace convoy::platform::sdl
