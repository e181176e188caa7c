/*
 * Checks the clock and the per-frame callbacks of TimeManager. A callback is registered under an
 * owner's address, which is also the key for removing it, so the integers here serve as owners as
 * well as counters.
 */
#include "core/time_manager.h"

#include <gtest/gtest.h>

#include <vector>

#include "support/test_engine.h"

namespace convoy {
namespace {

TEST(TimeManager, CountsGameTimeAndRunsCallbacksEveryFrame) {
    testing::TestEngine tester;
    auto& time = tester.engine.createObject("TimeManager").addComponent<TimeManager>();
    int first = 0;
    int second = 0;
    time.RegisterTimeUpdate(&first, [&] { ++first; }).RegisterTimeUpdate(&second, [&] { ++second; });
    for (int frame = 0; frame < 4; ++frame) tester.engine.step(0.25);
    EXPECT_FLOAT_EQ(time.CurrentTime(), 1.0f);
    EXPECT_EQ(first, 4);

    time.UnregisterTimeUpdate(&first);
    tester.engine.time().setTimeScale(0.0f);
    // A frozen frame still runs callbacks, so second reaches 5, but it adds no game time: the
    // clock stays at 4 x 0.25 = 1.0.
    tester.engine.step(0.25);
    EXPECT_EQ(first, 4);
    EXPECT_EQ(second, 5);
    EXPECT_FLOAT_EQ(time.CurrentTime(), 1.0f) << "paused game time does not count";
}

TEST(TimeManager, UnregisteringDropsOnlyTheOwnersLatestRegistration) {
    testing::TestEngine tester;
    auto& time = tester.engine.createObject("TimeManager").addComponent<TimeManager>();
    std::vector<int> calls;
    const int owner = 0;
    time.RegisterTimeUpdate(&owner, [&] { calls.push_back(1); });
    time.RegisterTimeUpdate(&owner, [&] { calls.push_back(2); });
    // Two registrations share one owner, and a single call takes away only the newer, leaving the
    // one that pushes 1.
    time.UnregisterTimeUpdate(&owner);
    tester.engine.step(0.1);
    EXPECT_EQ(calls, std::vector<int>{1});
}

TEST(TimeManager, ACallbackThatUnregistersItselfFinishesTheFrame) {
    testing::TestEngine tester;
    auto& time = tester.engine.createObject("TimeManager").addComponent<TimeManager>();
    int self = 0;
    int after = 0;
    time.RegisterTimeUpdate(&self, [&] {
        ++self;
        // The list changes while it is being run. The callback behind it must not be skipped in
        // that frame, hence 2 against 1.
        time.UnregisterTimeUpdate(&self);
    });
    time.RegisterTimeUpdate(&after, [&] { ++after; });
    tester.engine.step(0.1);
    tester.engine.step(0.1);
    EXPECT_EQ(self, 1);
    EXPECT_EQ(after, 2);
}

}  // namespace
}  // namespace convoy
