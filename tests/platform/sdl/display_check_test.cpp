/*
 * Checks two decisions about the display: whether the environment names one, and whether a video
 * driver draws nothing visible. The environment is passed in as a lookup function, so the cases
 * don't depend on the machine that runs them.
 */
#include "platform/sdl/display_check.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace convoy::platform::sdl {
namespace {

struct DisplayCase {
    const char* why;
    // The transparent comparison lets find take a string_view without building a string.
    std::map<std::string, std::string, std::less<>> environment;
    bool named;
};

const DisplayCase kDisplays[] = {
    {"an X display", {{"DISPLAY", ":0"}}, true},
    {"a Wayland display", {{"WAYLAND_DISPLAY", "wayland-0"}}, true},
    {"a video driver asked for by name, as under a test runner", {{"SDL_VIDEODRIVER", "offscreen"}}, true},
    {"nothing but a home", {{"HOME", "/home/ann"}}, false},
    {"an empty display counts as none", {{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}}, false},
};

TEST(DisplayCheck, ADisplayMustBeNamedInTheEnvironment) {
    for (const DisplayCase& c : kDisplays) {
        // A missing variable gives nullopt and an empty one an empty string, so the last case
        // really tests emptiness.
        const EnvironmentLookup lookup = [&c](std::string_view name) -> std::optional<std::string> {
            auto found = c.environment.find(name);
            if (found == c.environment.end()) return std::nullopt;
            return found->second;
        };
        EXPECT_EQ(DisplayNamed(lookup), c.named) << c.why;
    }
}

TEST(DisplayCheck, OnlyTheFallbackDriversDrawNowhere) {
    EXPECT_TRUE(IsInvisibleDriver("offscreen"));
    EXPECT_TRUE(IsInvisibleDriver("dummy"));
    EXPECT_FALSE(IsInvisibleDriver("x11"));
    EXPECT_FALSE(IsInvisibleDriver("wayland"));
}

}  // namespace
}  // namespace convoy::platform::sdl
