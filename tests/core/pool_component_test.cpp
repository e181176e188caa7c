/*
 * Checks the component that gives a pooled object back once its lifetime is over. The fixture
 * registers a pool with a single copy and takes it out at once, so its tests start with the effect
 * active and the pool empty. They then step time and switch the effect off, return it by hand or
 * take it out again. The last test builds its own scene for a lifetime too short to count.
 */
#include "core/pool_component.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/pool_extension.h"
#include "support/pool_scene.h"

namespace convoy {
namespace {

using Id = PoolEnums::PoolId;
using platform::SceneObject;

constexpr double kFrame = 0.05;

// A pool of one self-returning effect with a lifetime of half a second.
class PoolComponentTest : public ::testing::Test {
  protected:
    PoolComponentTest() {
        SceneObject& flash = scene.makeTemplate("flash");
        flash.addComponent<PoolComponent>(Id::FxTapCoins, 0.5f);
        // One copy and no growth: a later GetPool can only hand out this same object, which the
        // hand-out test relies on.
        scene.addRegister({{Id::FxTapCoins, flash.ref(), 1, false}});
        effect = PoolExtension::GetPool(Id::FxTapCoins, true);
    }

    void wait(double seconds) {
        // Rounded because the quotient can land just below a whole number, and cutting it off
        // would lose a frame.
        const long frames = std::lround(seconds / kFrame);
        for (long frame = 0; frame < frames; ++frame) scene.engine().step(kFrame);
    }
    // Both halves matter: an effect that was merely switched off is inactive but not filed in the
    // pool.
    bool idle() { return !effect->activeSelf() && scene.manager().IdleCount(Id::FxTapCoins) == 1; }

    testing::PoolScene scene;
    SceneObject* effect = nullptr;
};

TEST_F(PoolComponentTest, ReturnsItselfHalfASecondAfterActivation) {
    ASSERT_NE(effect, nullptr);
    wait(0.45);
    EXPECT_FALSE(idle());
    wait(0.1);
    EXPECT_TRUE(idle());
}

TEST_F(PoolComponentTest, EarlierDeactivationCancelsTheReturn) {
    wait(0.3);
    effect->setActive(false);
    wait(0.1);
    effect->setActive(true);  // a fresh half second from here, not what was left of the first
    // This is 0.75 s after the first activation, when its return would be long due, but only 0.35
    // s into the second.
    wait(0.35);
    EXPECT_TRUE(effect->activeSelf()) << "the first activation's return must not fire";
    EXPECT_EQ(scene.manager().IdleCount(Id::FxTapCoins), 0u);
    wait(0.2);
    EXPECT_TRUE(idle());
}

TEST_F(PoolComponentTest, EachHandOutStartsItsOwnLifetime) {
    effect->getComponent<PoolComponent>()->ReturnPools();
    EXPECT_TRUE(idle());
    wait(0.2);
    ASSERT_EQ(PoolExtension::GetPool(Id::FxTapCoins, true), effect);
    wait(0.45);
    EXPECT_TRUE(effect->activeSelf());
    wait(0.1);
    EXPECT_TRUE(idle());
}

TEST(PoolComponentLifetime, BelowOneHundredthOfASecondItStaysOut) {
    testing::PoolScene scene;
    SceneObject& marker = scene.makeTemplate("marker");
    marker.addComponent<PoolComponent>(Id::FxStarExp, 0.005f);
    scene.addRegister({{Id::FxStarExp, marker.ref(), 1, false}});
    SceneObject* shown = PoolExtension::GetPool(Id::FxStarExp, true);
    ASSERT_NE(shown, nullptr);

    // Two seconds in all, 400 times the lifetime of 0.005 s.
    for (int frame = 0; frame < 20; ++frame) scene.engine().step(0.1);

    EXPECT_TRUE(shown->activeSelf());
}

}  // namespace
}  // namespace convoy
