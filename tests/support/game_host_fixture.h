#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string_view>

#include "core/play_journal.h"
#include "game/game_host.h"
#include "platform/engine.h"
#include "platform/ui/button.h"
#include "support/test_services.h"

namespace convoy::testing {

// A whole game on test services, started by StartGame and stepped at 60 frames a second until it is ready.
// Whatever a test stores in `services.prefs` before StartGame is the saved game it starts from.
class GameHostFixture : public ::testing::Test {
  protected:
    static constexpr double kFrame = 1.0 / 60;

    // Before StartGame: a player past the first lesson, whose hand locks every other button.
    void SkipFirstLesson() { services.prefs.setInt("TutorialId-1", 1); }

    // A failed start is fatal: callers in SetUp wrap it in ASSERT_NO_FATAL_FAILURE.
    void StartGame(double frame = kFrame) {
        host.start();
        for (int i = 0; i < 600 && !host.isReady(); ++i) host.step(frame);
        ASSERT_TRUE(host.isReady());
    }
    void TearDown() override {
        if (host.isRunning()) host.quit();
    }

    // Whole frames for `seconds` of game time.
    void Run(double seconds) {
        for (double left = seconds; left > 1e-9; left -= kFrame) host.step(kFrame);
    }
    // Frames until `done` holds, for at most `seconds`.
    bool RunUntil(const std::function<bool()>& done, double seconds = 10.0) {
        for (double left = seconds; left > 0.0; left -= kFrame) {
            if (done()) return true;
            host.step(kFrame);
        }
        return done();
    }
    // Presses the button of that name; false when none by that name can be pressed now.
    bool Press(std::string_view name) {
        platform::Button* button = platform::FindPressableButton(*host.engine(), name);
        return button != nullptr && button->click();
    }

    TestServices services;
    PlayJournal journal;
    GameHost host{services.prefs, services.clock, 1, journal};
};

}  // namespace convoy::testing
