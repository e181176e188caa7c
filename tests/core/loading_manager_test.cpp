/*
 * Checks how a scene load runs behind the loading screen: the screen fades in, the load is held
 * behind it for at least a second, and then the new scene takes over and the screen fades out.
 * Tests ask for a load through LoadingManagerExtension, step the engine frame by frame, and watch
 * the opacity, the loading flag and the active scene's name. Scene builders and callbacks write to
 * one journal, whose order shows what ran and when. With no manager present, the same call loads
 * the scene at once.
 */
#include "core/loading_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/loading_manager_extension.h"
#include "support/test_engine.h"
#include "support/test_services.h"

namespace convoy {
namespace {

constexpr double kFrame = 1.0 / 60;

class LoadingTest : public ::testing::Test {
  protected:
    void SetUp() override {
        auto& scenes = tester.engine.scenes();
        scenes.registerScene("Scene-Init", [](platform::Engine&) {});
        scenes.registerScene("Scene-Dev", [this](platform::Engine& engine) {
            journal.push_back("built");
            engine.createObject("GameObject");
        });
        // Gives the tests a known scene to start from: as long as its name is the active one, the
        // requested load has not taken over.
        scenes.loadScene("Scene-Init");
    }

    LoadingManager& AddLoadingManager() {
        // Set up before it wakes, as a scene file would.
        auto& object = tester.engine.createObject("LoadingManager");
        object.setActive(false);
        auto& screen = tester.engine.createObject("LoadingScreen", &object);
        screen.addComponent<platform::CanvasGroup>();
        screen.setActive(false);
        auto& loading = object.addComponent<LoadingManager>();
        // Keeps the manager alive when the new scene replaces the old one; the fast-load test
        // checks this at its end.
        loading._IsPersistent = true;
        object.setActive(true);
        return loading;
    }

    testing::TestServices services;
    testing::TestEngine tester;
    std::vector<std::string> journal;
};

TEST_F(LoadingTest, WithoutALoadingManagerTheSceneLoadsAtOnceBetweenTheCallbacks) {
    // The result is the manager that took on the load, or null when there was none and the load is
    // already over on return.
    auto* loading = LoadingManagerExtension::ExecuteLoading(
        nullptr, "Scene-Dev", [&] { journal.push_back("onStart"); }, [&] { journal.push_back("onEnd"); });
    EXPECT_EQ(loading, nullptr);
    EXPECT_EQ(journal, (std::vector<std::string>{"onStart", "built", "onEnd"}));
    EXPECT_EQ(tester.engine.scenes().activeSceneName(), "Scene-Dev");
}

TEST_F(LoadingTest, AFastLoadStillKeepsTheScreenOpaqueForAFullSecond) {
    auto& loading = AddLoadingManager();
    tester.engine.step(kFrame);
    ASSERT_EQ(LoadingManagerExtension::ExecuteLoading(nullptr, SceneEnums::SceneID::SceneDev,
                                                      [&] { journal.push_back("onEnd"); }),
              &loading);

    // Fade in, then the background load reaches 0.9 within a frame or two.
    double loadBegan = -1.0;
    // Steps until the screen is fully opaque and notes the time of that first frame; -1 means not
    // noted yet. The 5 s limit makes a fade that never ends fail the test instead of hanging it.
    while (loading.Opacity() < 1.0f || loadBegan < 0.0) {
        tester.engine.step(kFrame);
        if (loading.Opacity() >= 1.0f && loadBegan < 0.0) loadBegan = tester.engine.time().time();
        ASSERT_LT(tester.engine.time().time(), 5.0);
    }
    // Stops one frame short of the full second, so the frame in which the hold ends is not judged.
    // Until then the old scene must stay active behind the opaque screen.
    while (tester.engine.time().time() < loadBegan + 1.0 - kFrame) {
        tester.engine.step(kFrame);
        ASSERT_EQ(loading.Opacity(), 1.0f) << "at " << tester.engine.time().time();
        EXPECT_EQ(tester.engine.scenes().activeSceneName(), "Scene-Init");
    }
    // Allows up to 60 frames, one second, for the scene change and the fade-out.
    for (int frame = 0; frame < 60 && loading.IsLoading(); ++frame) tester.engine.step(kFrame);

    EXPECT_FALSE(loading.IsLoading());
    EXPECT_EQ(loading.Opacity(), 0.0f);
    EXPECT_EQ(tester.engine.scenes().activeSceneName(), "Scene-Dev");
    EXPECT_EQ(journal, (std::vector<std::string>{"built", "onEnd"}));
    EXPECT_EQ(LoadingManager::InstanceAwake(), &loading) << "kept across the load";
}

// A second load asked while the first waits behind the opaque screen replaces it: the first is dropped,
// never built, and the second is not left waiting behind it.
TEST_F(LoadingTest, ASecondLoadWhileTheFirstIsHeldReplacesIt) {
    tester.engine.scenes().registerScene("Scene-Other",
                                         [this](platform::Engine&) { journal.push_back("other"); });
    auto& loading = AddLoadingManager();
    tester.engine.step(kFrame);
    LoadingManagerExtension::ExecuteLoading(nullptr, "Scene-Dev", [] {});
    for (int frame = 0; frame < 60 && loading.Opacity() < 1.0f; ++frame) tester.engine.step(kFrame);
    // One more frame after the screen turns opaque lets the load get under way, so the next
    // request meets a load that is being held, not a fade-in.
    tester.engine.step(kFrame);
    ASSERT_EQ(tester.engine.scenes().activeSceneName(), "Scene-Init") << "the first load is held";

    LoadingManagerExtension::ExecuteLoading(nullptr, "Scene-Other", [] {});
    for (int frame = 0; frame < 600 && loading.IsLoading(); ++frame) tester.engine.step(kFrame);
    EXPECT_FALSE(loading.IsLoading());
    EXPECT_EQ(tester.engine.scenes().activeSceneName(), "Scene-Other");
    EXPECT_EQ(journal, (std::vector<std::string>{"other"}));
}

TEST_F(LoadingTest, TheBeginCallbackRunsOnceTheScreenIsOpaque) {
    auto& loading = AddLoadingManager();
    tester.engine.step(kFrame);
    // Starts at a value no opacity has, so a callback that never runs fails the check too.
    float opacityAtBegin = -1.0f;
    // With a scene name, the single callback is the begin callback; the SceneID form in the
    // fast-load test takes an end callback in the same place.
    LoadingManagerExtension::ExecuteLoading(nullptr, "Scene-Dev",
                                            [&] { opacityAtBegin = loading.Opacity(); });
    for (int frame = 0; frame < 180; ++frame) tester.engine.step(kFrame);
    EXPECT_EQ(opacityAtBegin, 1.0f);
}

}  // namespace
}  // namespace convoy
