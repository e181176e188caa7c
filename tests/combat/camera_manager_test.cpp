/*
 * Starts a camera shake in a loaded scene and follows the view centre that MainCamera reports,
 * which must move and then return exactly to the origin.
 */
#include "combat/camera_manager.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/render/camera_rig.h"
#include "support/test_engine.h"

namespace convoy {
namespace {

// The game scene draws through a rig on its own object, made after the fight's camera manager.
TEST(CameraManager, AShakeMovesTheViewThePlayerSeesAndSettlesBack) {
    testing::TestEngine world;
    platform::Engine& engine = world.engine;
    CameraManager* shaker = nullptr;
    // The builder runs inside loadScene and fills the captured pointer, so it is null until the
    // load succeeds.
    engine.scenes().registerScene("fight", [&shaker](platform::Engine& built) {
        shaker = &built.createObject("Camera").addComponent<CameraManager>();
        built.createObject("Main Camera").addComponent<platform::CameraRig>();
    });
    ASSERT_TRUE(engine.scenes().loadScene("fight"));
    ASSERT_NE(shaker, nullptr);

    shaker->FxShakeCamera();
    float furthest = 0.0f;
    // Runs 0.2 s past the shake so that the rest position is read after its end. The largest
    // offset is kept because a single frame may catch the view near its centre.
    for (double t = 0.0; t < CameraManager::ShakeSeconds + 0.2; t += 1.0 / 60.0) {
        engine.step(1.0 / 60.0);
        const platform::Vec2 centre = platform::MainCamera(engine).centre();
        furthest = std::max(furthest, std::hypot(centre.x, centre.y));
    }
    EXPECT_GT(furthest, 0.01f);
    const platform::Vec2 rest = platform::MainCamera(engine).centre();
    EXPECT_FLOAT_EQ(rest.x, 0.0f);
    EXPECT_FLOAT_EQ(rest.y, 0.0f);
}

}  // namespace
}  // namespace convoy
