/*
 * Steps a test engine at 60 frames a second to check delayed actions and a restartable routine
 * that allows one run at a time. Counters captured by reference show how often an action ran or a
 * routine reached its end, and the log shows how the routine answered a start or stop that came at
 * the wrong moment.
 */
#include "core/coroutines.h"

#include <gtest/gtest.h>

#include "core/helper_mono.h"
#include "support/test_engine.h"
#include "support/test_services.h"

namespace convoy {
namespace {

constexpr double kFrame = 1.0 / 60;

platform::Routine Wait(double seconds, int& ends) {
    co_await platform::WaitForSeconds{seconds};
    ++ends;
}

TEST(Coroutines, DelayedActionsWaitTheirDelayOrOneFrame) {
    testing::TestServices services;
    testing::TestEngine tester;
    int now = 0;
    int later = 0;
    Coroutines::ActionDelayed([&] { ++now; });
    Coroutines::ActionDelayed([&] { ++later; }, 0.5);
    EXPECT_EQ(now, 0);
    tester.engine.step(kFrame);
    EXPECT_EQ(now, 1);
    EXPECT_EQ(later, 0);
    // With the step above this makes 32 frames, about 0.533 s, just past the 0.5 s delay. The
    // first counter must stay at 1, since a delayed action runs once.
    for (int frame = 0; frame < 31; ++frame) tester.engine.step(kFrame);
    EXPECT_EQ(later, 1);
    EXPECT_EQ(now, 1);
}

TEST(Coroutines, ExtendedRoutineRunsOnceAtATimeAndSaysSo) {
    testing::TestServices services;
    testing::TestEngine tester;
    testing::LogCapture log;
    int ends = 0;
    // The routine is given a function that makes a wait, not a wait itself, so it can be started
    // again after a run has ended.
    Coroutines::CoroutineExtended routine([&] { return Wait(0.1, ends); }, false);

    routine.Stop();
    EXPECT_TRUE(log.contains("Coroutine is not running! Can't stop!"));
    routine.Start();
    routine.Start();
    EXPECT_TRUE(log.contains("Coroutine is running now! Can't start!"));
    EXPECT_TRUE(routine.isRunning());

    // Ten frames are about 0.167 s, enough for the 0.1 s wait to finish; a second run would have
    // raised the counter to 2.
    for (int frame = 0; frame < 10; ++frame) tester.engine.step(kFrame);
    EXPECT_EQ(ends, 1) << "the second start did not run it again";
    EXPECT_FALSE(routine.isRunning()) << "the mark clears when the run ends";

    routine.Start();
    routine.Stop();
    EXPECT_TRUE(log.contains("Coroutine stopped!"));
    EXPECT_FALSE(routine.isRunning());
    for (int frame = 0; frame < 10; ++frame) tester.engine.step(kFrame);
    EXPECT_EQ(ends, 1) << "a stopped run never finishes";
}

TEST(Coroutines, ExtendedRoutineStartsAtOnceWhenAskedTo) {
    testing::TestServices services;
    testing::TestEngine tester;
    int ends = 0;
    const Coroutines::CoroutineExtended routine([&] { return Wait(0.1, ends); }, true);
    EXPECT_TRUE(routine.isRunning());
    // The test adds no HelperMono itself; starting the routine brought one into the scene.
    EXPECT_NE(tester.engine.findObjectOfType<HelperMono>(), nullptr);
}

}  // namespace
}  // namespace convoy
