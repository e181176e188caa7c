/*
 * Checks that UIRotate turns its object by speed times frame time, and only while the object is
 * active.
 */
#include "core/ui_rotate.h"

#include <gtest/gtest.h>

#include "platform/ui/ui_rect.h"
#include "support/test_engine.h"

namespace convoy {
namespace {

TEST(UIRotate, TurnsBySpeedTimesFrameTimeAndOnlyWhileShown) {
    testing::TestEngine tester;
    platform::SceneObject& glow = tester.engine.createObject("Glow");
    glow.addComponent<platform::UiRect>();
    auto& spinner = glow.addComponent<UIRotate>();
    tester.engine.step(0.5);
    tester.engine.step(0.25);
    // 0.75 s at the default -20 degrees a second gives -15.
    EXPECT_FLOAT_EQ(glow.transform().localRotation(), -15.0f) << "20 degrees a second, clockwise";

    glow.setActive(false);
    tester.engine.step(1.0);
    EXPECT_FLOAT_EQ(glow.transform().localRotation(), -15.0f);

    glow.setActive(true);
    spinner.speed = 90.0f;
    tester.engine.step(1.0);
    // The hidden second added nothing, so one second at 90 continues from -15 to 75.
    EXPECT_FLOAT_EQ(glow.transform().localRotation(), 75.0f);
}

}  // namespace
}  // namespace convoy
