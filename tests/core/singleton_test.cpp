/*
 * Checks which manager a Singleton subclass answers with as managers wake, collide, persist and
 * die. Instance() reads a shared slot that waking fills and destruction clears, while
 * InstanceAwake() can also search the engine's objects. A test therefore builds its own
 * TestEngine, and steps it wherever a pending destruction has to be carried out.
 */
#include "core/singleton.h"

#include <gtest/gtest.h>

#include "support/test_engine.h"

namespace convoy {
namespace {

using convoy::testing::TestEngine;

class GameManager : public Singleton<GameManager> {
  public:
    int woke = 0;

  protected:
    void awake() override {
        // The base awake claims the slot or marks a duplicate for destruction, so an override has
        // to call it.
        Singleton<GameManager>::awake();
        ++woke;
    }
};

// Asks for the manager while waking, before the manager itself woke.
class EarlyAsker : public platform::ComponentOf<EarlyAsker> {
  public:
    GameManager* seen = nullptr;

  protected:
    void awake() override { seen = GameManager::InstanceAwake(); }
};

TEST(Singleton, InstanceIsSetWhenTheManagerWakes) {
    TestEngine world;
    EXPECT_EQ(GameManager::Instance(), nullptr);
    auto& manager = world.engine.createObject("manager").addComponent<GameManager>();
    EXPECT_EQ(GameManager::Instance(), &manager);
}

TEST(Singleton, InstanceAwakeFindsAManagerThatHasNotWokenYet) {
    TestEngine world;
    // Nothing wakes until the builder has returned, and the asker was created first, so it looks
    // while the slot is still empty.
    world.engine.scenes().registerScene("Game", [](platform::Engine& engine) {
        engine.createObject("asker").addComponent<EarlyAsker>();
        engine.createObject("manager").addComponent<GameManager>();
    });
    ASSERT_TRUE(world.engine.scenes().loadScene("Game"));
    auto* manager = world.engine.findObjectOfType<GameManager>();
    EXPECT_EQ(world.engine.findObjectOfType<EarlyAsker>()->seen, manager);
    EXPECT_EQ(GameManager::Instance(), manager);
    // The early lookup must neither cost the manager its own awake nor give it a second one.
    EXPECT_EQ(manager->woke, 1);
}

TEST(Singleton, ASecondManagerDestroysItselfAndLeavesTheInstance) {
    TestEngine world;
    auto& first = world.engine.createObject("first").addComponent<GameManager>();
    auto& second = world.engine.createObject("second").addComponent<GameManager>();
    EXPECT_TRUE(second.sceneObject().isDestroyPending());
    EXPECT_EQ(GameManager::Instance(), &first);
    world.engine.step(0.1);
    // Its destruction hook clears the slot whoever it was: the design's rule, kept.
    EXPECT_EQ(GameManager::Instance(), nullptr);
    EXPECT_EQ(GameManager::InstanceAwake(), &first) << "found again by searching";
}

TEST(Singleton, PersistentManagerSurvivesLoadsAndReadsNoneOnceDestroyed) {
    TestEngine world;
    world.engine.scenes().registerScene("Other", nullptr);
    platform::SceneObject& object = world.engine.createObject("manager");
    // An active object would wake the component as it is added, before the persistence flag could
    // be set.
    object.setActive(false);
    auto& manager = object.addComponent<GameManager>();
    manager._IsPersistent = true;
    object.setActive(true);
    ASSERT_TRUE(world.engine.scenes().loadScene("Other"));
    EXPECT_EQ(GameManager::Instance(), &manager);

    object.destroy();
    world.engine.step(0.1);
    EXPECT_EQ(GameManager::Instance(), nullptr) << "a destroyed object never answers as the instance";
}

TEST(Singleton, NothingCarriesOverToTheNextEngine) {
    {
        // The inner scope ends the first engine before the next one is built.
        TestEngine world;
        world.engine.createObject("manager").addComponent<GameManager>();
    }
    TestEngine fresh;
    EXPECT_EQ(GameManager::Instance(), nullptr);
    EXPECT_EQ(GameManager::InstanceAwake(), nullptr);
}

}  // namespace
}  // namespace convoy
