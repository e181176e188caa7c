// The first lesson's routines in the assembled game.

#include "ui/tutorial_manager.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "game/game_host.h"
#include "platform/engine.h"
#include "platform/ui/button.h"
#include "support/game_host_fixture.h"
#include "support/test_services.h"

namespace convoy {
namespace {

class FirstLesson : public testing::GameHostFixture {
  protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(StartGame()); }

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
