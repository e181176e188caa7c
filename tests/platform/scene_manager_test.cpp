/*
 * Drives scene switching through a whole engine: the fixture registers a "Menu" and a "Game" scene
 * whose builds add journal-writing probes, and the tests load them and look at what is left.
 * Immediate loads are checked right after the call, background loads after stepping frames,
 * because those switch at a frame's end. Hook order is read from the shared journal, the presence
 * of objects from the graph.
 */
#include "platform/scene_manager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/test_engine.h"
#include "support/test_services.h"

namespace convoy::platform {
namespace {

using convoy::testing::LogCapture;
using convoy::testing::Probe;
using convoy::testing::TestEngine;
using ::testing::ElementsAre;

using Journal = std::vector<std::string>;

class ScenesTest : public ::testing::Test {
  protected:
    // Registering runs no build; that happens on load, through the captured this. Passing false
    // keeps update and lateUpdate out of a probe's lines.
    ScenesTest() {
        scenes().registerScene("Menu", [this](Engine& engine) {
            engine.createObject("menu").addComponent<Probe>(journal, "menu", false);
            engine.createTemplate("menu-prefab");
        });
        scenes().registerScene("Game", [this](Engine& engine) {
            engine.createObject("game").addComponent<Probe>(journal, "game", false);
        });
    }

    SceneManager& scenes() { return world.engine.scenes(); }
    // An object with its destruction pending counts as gone even while it is still in the graph,
    // so a test can check right after an immediate load without stepping a frame.
    bool exists(const char* name) {
        for (const auto& object : world.engine.graph().objects()) {
            if (object->name() == name && !object->isDestroyPending()) return true;
        }
        return false;
    }

    // Declared before world and so destroyed after it: probes still write here while the engine is
    // torn down.
    Journal journal;
    TestEngine world;
};

TEST_F(ScenesTest, LoadingReplacesTheSceneAndKeepsPersistentObjects) {
    ASSERT_TRUE(scenes().loadScene("Menu"));
    SceneObject& keeper = world.engine.createObject("keeper");
    SceneObject& keeperChild = world.engine.createObject("keeper-child", &keeper);
    world.engine.dontDestroyOnLoad(keeperChild);
    world.engine.createTemplate("engine-prefab");
    journal.clear();

    ASSERT_TRUE(scenes().loadScene("Game"));

    // The old scene's hooks finish before the first awake of the new one.
    EXPECT_THAT(journal, ElementsAre("menu:onDisable", "menu:onDestroy", "game:awake", "game:onEnable"));
    EXPECT_EQ(scenes().activeSceneName(), "Game");
    EXPECT_FALSE(exists("menu"));
    EXPECT_FALSE(exists("menu-prefab")) << "templates made by a scene's build leave with it";
    EXPECT_TRUE(exists("engine-prefab"));
    EXPECT_TRUE(exists("keeper")) << "marking a child keeps its whole root";
    EXPECT_TRUE(keeperChild.isPersistent());
}

TEST_F(ScenesTest, UnknownSceneChangesNothing) {
    LogCapture log;
    ASSERT_TRUE(scenes().loadScene("Menu"));
    EXPECT_FALSE(scenes().loadScene("Nowhere"));
    EXPECT_TRUE(exists("menu"));
    EXPECT_TRUE(log.contains("\"Nowhere\" is not registered"));

    // An unknown name gives an operation that is done from the start; the step then shows that no
    // switch was left queued.
    const SceneLoadOperation operation = scenes().loadSceneAsync("Nowhere");
    EXPECT_TRUE(operation.isDone());
    world.engine.step(0.1);
    EXPECT_TRUE(exists("menu"));
}

TEST_F(ScenesTest, BackgroundLoadWaitsAtNineTenthsUntilActivationIsAllowed) {
    ASSERT_TRUE(scenes().loadScene("Menu"));
    SceneLoadOperation operation = scenes().loadSceneAsync("Game");
    // Must come before the first step, since one frame is enough to complete a load whose
    // activation is allowed.
    operation.setAllowSceneActivation(false);
    EXPECT_EQ(operation.progress(), 0.0f);

    for (int frame = 0; frame < 3; ++frame) world.engine.step(0.1);
    EXPECT_FLOAT_EQ(operation.progress(), 0.9f);
    EXPECT_FALSE(operation.isDone());
    EXPECT_TRUE(exists("menu"));
    EXPECT_FALSE(exists("game"));

    operation.setAllowSceneActivation(true);
    EXPECT_FALSE(exists("game")) << "the switch waits for the frame boundary";
    world.engine.step(0.1);
    EXPECT_TRUE(operation.isDone());
    EXPECT_EQ(operation.progress(), 1.0f);
    EXPECT_FALSE(exists("menu"));
    EXPECT_TRUE(exists("game"));
}

TEST_F(ScenesTest, BackgroundLoadWithActivationAllowedSwitchesAtTheEndOfTheFrame) {
    ASSERT_TRUE(scenes().loadScene("Menu"));
    const SceneLoadOperation operation = scenes().loadSceneAsync("Game");
    world.engine.step(0.1);
    EXPECT_TRUE(operation.isDone());
    EXPECT_TRUE(exists("game"));
}

// Loads the game from its own update, like a start-scene component does.
class Loader : public ComponentOf<Loader> {
  protected:
    void update() override { engine().scenes().loadScene("Game"); }
};

TEST_F(ScenesTest, LoadingAtOnceFromInsideTheUnloadedSceneIsSafe) {
    // Loader calls loadScene while its own update is still running, so the switch happens under a
    // hook of the scene being unloaded.
    scenes().registerScene("Start",
                           [](Engine& engine) { engine.createObject("start").addComponent<Loader>(); });
    ASSERT_TRUE(scenes().loadScene("Start"));
    world.engine.step(0.1);
    EXPECT_FALSE(exists("start"));
    EXPECT_TRUE(exists("game"));
}

}  // namespace
}  // namespace convoy::platform
