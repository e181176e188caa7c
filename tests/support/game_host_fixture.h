#pragma once

#include <gtest/gtest.h>

#include "core/play_journal.h"
#include "game/game_host.h"
#include "support/test_services.h"

namespace convoy::testing {

// A whole game on test services, started by StartGame and stepped at 60 frames a second until it is ready.
class GameHostFixture : public ::testing::Test {
  protected:
    void StartGame() {
        host.start();
        for (int frame = 0; frame < 600 && !host.isReady(); ++frame) host.step(1.0 / 60);
        ASSERT_TRUE(host.isReady());
    }

    TestServices services;
    PlayJournal journal;
    GameHost host{services.prefs, services.clock, 1, journal};
};

}  // namespace convoy::testing
