/*
 * Checks the scheduler that calls EarnCoins on each registered vehicle once per interval, after a
 * random start delay of up to one second. A counting fake stands in for the vehicle and the scene
 * steps the engine in 10 ms frames. Since the start is random, the expected counts are mostly
 * bounds.
 */
#include "combat/game_idle_action.h"

#include <gtest/gtest.h>

#include "support/test_engine.h"
#include "support/test_services.h"

namespace convoy {
namespace {

class CountingIdle : public IIdle {
  public:
    void IdleRegister() override {}
    void IdleUnRegister() override {}
    void EarnCoins() override { ++cycles; }
    platform::Vector3 GetPosition() const override { return {}; }
    bool IsStop() const override { return stopped; }
    int cycles = 0;
    bool stopped = false;
};

// The services are declared ahead of the engine, so they exist before it and outlive it. The
// action is reached through its singleton once the constructor has added it.
struct IdleScene {
    IdleScene() { world.engine.createObject("idle").addComponent<GameIdleAction>(); }
    GameIdleAction& idle() { return *GameIdleAction::Instance(); }
    void RunSeconds(double seconds) {
        // Adding 0.5 rounds to the nearest frame, so 1.99 s gives 199 steps even if the product
        // lands just below 199.
        for (int i = 0; i < static_cast<int>(seconds * 100 + 0.5); ++i) world.engine.step(0.01);
    }
    testing::TestServices services;
    testing::TestEngine world;
};

TEST(GameIdleAction, OneCyclePerIntervalAfterARandomStartWithin1Second) {
    IdleScene scene;
    CountingIdle vehicle;
    scene.idle().RegisterIdle(vehicle, 2.0F);
    // The first cycle falls between 2.0 and 3.0 s, so 1.99 s is still too early for any start
    // delay.
    scene.RunSeconds(1.99);
    EXPECT_EQ(vehicle.cycles, 0);
    scene.RunSeconds(1.02);  // t = 3.01: past the latest start plus one cycle
    EXPECT_EQ(vehicle.cycles, 1);
    scene.RunSeconds(2.0);
    EXPECT_EQ(vehicle.cycles, 2);
}

TEST(GameIdleAction, RegisteringTwiceKeepsOneRoutine) {
    IdleScene scene;
    CountingIdle vehicle;
    scene.idle().RegisterIdle(vehicle, 1.0F);
    scene.idle().RegisterIdle(vehicle, 1.0F);
    EXPECT_EQ(scene.idle().Count(), 1);
    scene.RunSeconds(5.0);
    // The first cycle comes after 1 to 2 s, leaving 4 or 5 within 5 s. A second routine would push
    // the count to 8 or more.
    EXPECT_GE(vehicle.cycles, 4);
    EXPECT_LE(vehicle.cycles, 5);
}

TEST(GameIdleAction, UnregisteringStopsTheCyclesAndAllowsRegisteringAgain) {
    IdleScene scene;
    CountingIdle vehicle;
    scene.idle().RegisterIdle(vehicle, 1.0F);
    scene.idle().UnRegisterIdle(vehicle);
    scene.RunSeconds(3.0);
    EXPECT_EQ(vehicle.cycles, 0);
    EXPECT_FALSE(scene.idle().IsRegistered(vehicle));
    scene.idle().RegisterIdle(vehicle, 1.0F);
    scene.RunSeconds(2.0);
    EXPECT_GE(vehicle.cycles, 1);
}

TEST(GameIdleAction, AVehicleThatStopsEndsItsRoutineAndCanComeBack) {
    IdleScene scene;
    CountingIdle vehicle;
    scene.idle().RegisterIdle(vehicle, 1.0F);
    vehicle.stopped = true;
    scene.RunSeconds(3.0);
    EXPECT_LE(vehicle.cycles, 1) << "at most the cycle already waiting";
    EXPECT_FALSE(scene.idle().IsRegistered(vehicle));

    vehicle.stopped = false;
    const int before = vehicle.cycles;
    scene.idle().RegisterIdle(vehicle, 1.0F);
    // Just past 2.0 s, the latest moment for the first cycle of the new registration.
    scene.RunSeconds(2.05);
    EXPECT_GT(vehicle.cycles, before);
}

}  // namespace
}  // namespace convoy
