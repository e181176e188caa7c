/*
 * Checks the queue that carries work from other threads to the engine's thread: queued functions
 * wait for the next step and run there in order.
 */
#include "ads/all_in_one_main_thread_dispatcher.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "support/test_engine.h"

namespace convoy {
namespace {

TEST(AllInOneMainThreadDispatcher, RunsWhatOtherThreadsQueueOnTheNextFrameInOrder) {
    testing::TestEngine world;
    auto& dispatcher = world.engine.createObject("dispatcher").addComponent<AllInOneMainThreadDispatcher>();
    std::vector<int> ran;
    std::thread other([&] {
        for (int i = 0; i < 3; ++i) dispatcher.Enqueue([&ran, i] { ran.push_back(i); });
    });
    // Joining first puts all three entries in the queue before the step, so the result does not
    // depend on thread timing.
    other.join();
    EXPECT_TRUE(ran.empty());
    world.engine.step(0.016);
    EXPECT_EQ(ran, (std::vector<int>{0, 1, 2}));
}

TEST(AllInOneMainThreadDispatcher, WorkQueuedWhileTheQueueRunsWaitsForTheNextFrame) {
    testing::TestEngine world;
    auto& dispatcher = world.engine.createObject("dispatcher").addComponent<AllInOneMainThreadDispatcher>();
    int runs = 0;
    std::function<void()> again = [&] {
        ++runs;
        // Queues itself again while the queue is being run; a dispatcher that drained until empty
        // would never leave the step.
        dispatcher.Enqueue(again);
    };
    dispatcher.Enqueue(again);
    world.engine.step(0.016);
    EXPECT_EQ(runs, 1) << "never a loop inside one frame";
    world.engine.step(0.016);
    EXPECT_EQ(runs, 2);
    EXPECT_TRUE(AllInOneMainThreadDispatcher::Exists());
}

}  // namespace
}  // namespace convoy
