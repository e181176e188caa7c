/*
 * Runs whole driver scripts in memory and judges them by exit code, error text and, for a
 * screenshot, the pixels of the written file. RunScript builds a driver on an empty store, adds an
 * offscreen renderer if asked, and returns the code with the collected errors. One test reads a
 * picture back; the other goes through scripts that stop at a limit or a missing need, plus one
 * that must pass.
 */
#include "driver/headless_driver.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

#include "platform/sdl/offscreen_renderer.h"
#include "support/temp_dir.h"

namespace convoy::driver {
namespace {

struct DriverRun {
    int code = 0;
    std::string errors;
};

DriverRun RunScript(const std::string& script, bool withRenderer) {
    std::ostringstream out;
    std::ostringstream errors;
    // The driver gets a factory and opens the store itself; whatever it opens here starts without
    // saved preferences.
    HeadlessDriver driver([] { return std::make_unique<platform::MemoryPreferenceStore>(); }, 1,
                          platform::UtcTime{}, out, errors);
    if (withRenderer) {
        driver.setScreenshotRenderer([] { return std::make_unique<platform::sdl::OffscreenRenderer>(); });
    }
    std::istringstream lines(script);
    const int code = driver.run(lines);
    return {code, errors.str()};
}

TEST(HeadlessDriver, ScreenshotDrawsTheRunningScene) {
    const testing::TempDir dir;
    const auto file = dir.path() / "game.png";
    // A player past the first lesson: no tutorial mask dims the road.
    const DriverRun run = RunScript(
        "prefs set TutorialId-1 int 1\nstart\nframes 180\nscreenshot " + file.string() + "\n", true);
    // Checked before the file is read, so a script that stopped early reports its own error
    // instead of a missing picture.
    ASSERT_EQ(run.code, kExitOk) << run.errors;
    const auto picture = platform::sdl::ReadImage(file);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->width, platform::kLogicalWidth);
    EXPECT_EQ(picture->height, platform::kLogicalHeight);
    // The loading screen has faded and the VPN check has lifted its veil: the road's asphalt shows
    // between the lane marks.
    const platform::Color asphalt = picture->at(150, 480);
    // Blue above red marks the road's bluish grey, and the floor of 40 rules out a black or
    // heavily dimmed picture.
    EXPECT_GT(asphalt.b, asphalt.r);
    EXPECT_GT(asphalt.r, 40);
}

struct StopCase {
    std::string script;
    bool withRenderer;
    int code;
    // A fragment looked for anywhere in the error text, so the rest of the wording is free to
    // change.
    std::string error;
    const char* why;
};

const StopCase kStops[] = {
    {"touch down 0 0\n", true, kExitBadScript, "needs a running game", "touches need a game"},
    {"screenshot shot.png\n", true, kExitBadScript, "needs a running game", "so do screenshots"},
    {"start\nscreenshot shot.png\n", false, kExitRuntimeFailure, "no renderer", "no renderer was given"},
    {"start\nscreenshot /nonexistent-dir/shot.png\n", true, kExitRuntimeFailure,
     "cannot write the screenshot", "the file cannot be written"},
    {"start\nadvance 1e9\n", false, kExitBadScript, "at most a year of game time", "a billion seconds"},
    {"start\nadvance 1.6e17\n", false, kExitBadScript, "at most a year of game time",
     "more seconds than a frame count can hold"},
    {"start\nadvance 4e6\n", false, kExitBadScript, "at most 10000000 frames", "46 days of frames"},
    {"clock add 1.6e17\n", false, kExitBadScript, "at most a century", "a jump past the clock's range"},
    {"start\nframes 2147483647\n", false, kExitBadScript, "at most 10000000 frames", "the largest count"},
    {"start\nframes 10000001\n", false, kExitBadScript, "at most 10000000 frames", "one past the bound"},
    {"start\ntouch down 0 0\ntouch move 0.5 0\ntouch up 1 0\n", true, kExitOk, "",
     "touches on the board go through without a board to hear them"},
};

TEST(HeadlessDriver, TouchAndScreenshotStops) {
    for (const auto& c : kStops) {
        SCOPED_TRACE(c.why);
        const DriverRun run = RunScript(c.script, c.withRenderer);
        EXPECT_EQ(run.code, c.code);
        EXPECT_NE(run.errors.find(c.error), std::string::npos) << run.errors;
    }
}

}  // namespace
}  // namespace convoy::driver
