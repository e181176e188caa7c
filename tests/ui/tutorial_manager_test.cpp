// The first lesson's routines in the assembled game.

#include "ui/tutorial_manager.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "game/game_host.h"
#include "platform/engine.h"
#include "platform/ui/button.h"
#include "support/test_services.h"

namespace convoy {
namespace {

constexpr double kFrame = 1.0 / 60.0;

class FirstLesson : public ::testing::Test {
  protected:
    void SetUp() override {
        host.start();
        for (int frame = 0; frame < 600 && !host.isReady(); ++frame) host.step(kFrame);
        ASSERT_TRUE(host.isReady());
    }
    void TearDown() override {
        if (host.isRunning()) host.quit();
    }

    // Frames until `done` holds, for at most `seconds`.
    bool RunUntil(const std::function<bool()>& done, double seconds = 10.0) {
        for (double left = seconds; left > 0.0; left -= kFrame) {
            if (done()) return true;
            host.step(kFrame);
        }
        return done();
    }

    bool Press(const std::string& name) {
        for (platform::Button* button : platform::PressableButtons(*host.engine())) {
            if (button->name() == name) return button->click();
        }
        return false;
    }

    // Taps through the welcome's bubbles to the first purchase the hand asks for.
    void ReachTheFirstPurchase() {
        const auto target = [] { return TutorialManager::Instance()->Target(); };
        for (int bubble = 0; bubble < 2; ++bubble) {
            ASSERT_TRUE(RunUntil([&] { return target() == "tutorial.next"; }));
            ASSERT_TRUE(Press("tutorial.next"));
            ASSERT_TRUE(RunUntil([&] { return target() != "tutorial.next"; }));
        }
        ASSERT_TRUE(RunUntil([&] { return target() == "hud.buy"; }));
    }

    testing::TestServices services;
    PlayJournal journal;
    GameHost host{services.prefs, services.clock, 1, journal};
};

TEST_F(FirstLesson, ItsRoutinesEndWithTheManagerThatRanThem) {
    ReachTheFirstPurchase();
    TutorialManager* tutorial = TutorialManager::Instance();
    const std::size_t running = host.engine()->routines().runningCount();
    tutorial->sceneObject().destroy();
    host.step(kFrame);
    ASSERT_EQ(TutorialManager::Instance(), nullptr);
    // The lesson, its step and the hint loop were the manager's.
    EXPECT_LE(host.engine()->routines().runningCount() + 2, running);
    // What the lesson waited for now reaches nobody, and nothing runs against the destroyed hand.
    EXPECT_TRUE(Press("hud.buy"));
    RunUntil([] { return false; }, 3.0);
    EXPECT_NE(services.prefs.getInt("TutorialId-1", 0), 1) << "an unfinished lesson is not stored as done";
}

TEST_F(FirstLesson, ARestartMidStepRunsTheLessonAgainFromItsWelcome) {
    ReachTheFirstPurchase();
    ASSERT_TRUE(Press("hud.buy"));
    host.quit();
    host.start();
    ASSERT_TRUE(RunUntil([this] { return host.isReady(); }));
    ASSERT_NE(TutorialManager::Instance(), nullptr);
    EXPECT_TRUE(RunUntil([] { return TutorialManager::Instance()->Target() == "tutorial.next"; }));
    EXPECT_EQ(TutorialManager::Instance()->Step(), "message");
}

}  // namespace
}  // namespace convoy
