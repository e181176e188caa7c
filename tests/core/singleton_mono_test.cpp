/*
 * Checks how a component type gets and keeps its single instance. The first call to instance()
 * takes a component already in the scene, or else copies a template that has one, or else makes a
 * persistent object of its own. A second component switches its object off and has it destroyed.
 * Once the instance itself is destroyed, instance() answers null for the rest of that frame, which
 * _destroyedTime() records; it reads -1 when no destruction is on record.
 */
#include "core/singleton_mono.h"

#include <gtest/gtest.h>

#include "support/test_engine.h"

namespace convoy {
namespace {

using convoy::testing::TestEngine;

// Counts its AwakeSingleton calls, which tells an accepted instance (1) from a refused duplicate
// (0).
class StatsSender : public SingletonMono<StatsSender> {
  public:
    int awakened = 0;
    int serverPort = 0;

  protected:
    void AwakeSingleton() override { ++awakened; }
};

class HelperMono : public SingletonMono<HelperMono> {
  public:
    // Names the object that instance() creates; without this constant the type's own name is used,
    // as for StatsSender.
    static constexpr const char* kSingletonObjectName = "MonoHelper";
};

TEST(SingletonMono, MakesItsOwnPersistentObjectWhenNoneExists) {
    TestEngine world;
    EXPECT_EQ(StatsSender::_destroyedTime(), -1.0);
    StatsSender* sender = StatsSender::instance();
    ASSERT_NE(sender, nullptr);
    EXPECT_EQ(sender->sceneObject().name(), "StatsSender");
    EXPECT_TRUE(sender->sceneObject().isPersistent());
    EXPECT_EQ(sender->awakened, 1);
    EXPECT_EQ(StatsSender::instance(), sender);
    EXPECT_EQ(HelperMono::instance()->sceneObject().name(), "MonoHelper");
}

TEST(SingletonMono, TakesTheOneInTheScene) {
    TestEngine world;
    auto& placed = world.engine.createObject("services").addComponent<StatsSender>();
    EXPECT_EQ(StatsSender::instance(), &placed);
    EXPECT_EQ(placed.awakened, 1);
}

TEST(SingletonMono, CopiesATemplateWhenOnlyATemplateExists) {
    TestEngine world;
    platform::SceneObject& prefab = world.engine.createTemplate("SenderPrefab");
    // Differs from the default of 0, so finding it on the instance proves that the template was
    // copied rather than a blank component made.
    prefab.addComponent<StatsSender>().serverPort = 8080;
    StatsSender* sender = StatsSender::instance();
    ASSERT_NE(sender, nullptr);
    EXPECT_NE(&sender->sceneObject(), &prefab);
    EXPECT_EQ(sender->serverPort, 8080);
    EXPECT_TRUE(sender->sceneObject().isPersistent());
    EXPECT_TRUE(prefab.isTemplate());
    EXPECT_EQ(sender->awakened, 1);
}

TEST(SingletonMono, ASecondObjectSwitchesOffAndGoes) {
    TestEngine world;
    StatsSender* first = StatsSender::instance();
    auto& second = world.engine.createObject("second").addComponent<StatsSender>();
    // Checked before any step: the duplicate is switched off and marked for destruction while it
    // is being added.
    EXPECT_FALSE(second.sceneObject().activeSelf());
    EXPECT_TRUE(second.sceneObject().isDestroyPending());
    EXPECT_EQ(second.awakened, 0);
    world.engine.step(0.1);
    EXPECT_EQ(StatsSender::instance(), first) << "the duplicate's destruction leaves the instance";
}

TEST(SingletonMono, NotRecreatedInTheFrameItsInstanceWasDestroyed) {
    TestEngine world;
    world.engine.step(0.1);
    StatsSender::instance()->sceneObject().destroy();
    world.engine.step(0.1);
    // The time is kept in unscaled seconds, which run on while the time scale is zero. As long as
    // it equals the current frame's time, instance() refuses to make a new object.
    EXPECT_DOUBLE_EQ(StatsSender::_destroyedTime(), world.engine.time().unscaledTime());
    EXPECT_EQ(StatsSender::instance(), nullptr);

    world.engine.time().setTimeScale(0.0f);  // paused: still a new frame
    world.engine.step(0.1);
    StatsSender* again = StatsSender::instance();
    ASSERT_NE(again, nullptr);
    // Making the new instance clears the recorded time.
    EXPECT_EQ(StatsSender::_destroyedTime(), -1.0);
}

}  // namespace
}  // namespace convoy
