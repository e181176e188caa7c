/*
 * Plays sprite animations by stepping a test engine by hand and noting which picture the sprite
 * shows after each step. The helper builds one object with a sprite and an animation, so a test
 * states just its frames, its cycles a second and the time per step. A last test leaves the helper
 * aside and checks that a template's frames are listed for preparation at load.
 */
#include "core/animation_frame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/render/scene_renderer.h"
#include "platform/render/sprite_renderer.h"
#include "support/test_engine.h"

namespace convoy {
namespace {

struct Animated {
    explicit Animated(std::vector<std::string> frames, int cycles = 1) {
        platform::SceneObject& object = tester.engine.createObject("Animated");
        // The sprite goes on before the animation, which puts its first frame on the sprite as
        // soon as it is added, ahead of any engine step.
        picture = &object.addComponent<platform::SpriteRenderer>("start", platform::Vec2{1.0f, 1.0f});
        animator = &object.addComponent<AnimationFrame>(std::move(frames), cycles);
    }

    // The picture after each of `frames` frames of `seconds`.
    std::vector<std::string> Shown(int frames, double seconds) {
        std::vector<std::string> shown;
        for (int frame = 0; frame < frames; ++frame) {
            tester.engine.step(seconds);
            shown.push_back(picture->picture);
        }
        return shown;
    }

    testing::TestEngine tester;
    platform::SpriteRenderer* picture = nullptr;
    AnimationFrame* animator = nullptr;
};

// One cycle a second over four frames gives a step every 1 / 4 = 0.25 s. After "d" the loop
// returns to "b", so "a" is seen just once per activation.
TEST(AnimationFrame, FourFramesOnceASecondStepEveryQuarterSkippingTheFirstAfterItsTurn) {
    Animated four({"a", "b", "c", "d"});
    EXPECT_EQ(four.picture->picture, "a") << "the first frame shows until the first step";
    EXPECT_EQ(four.Shown(7, 0.25), (std::vector<std::string>{"b", "c", "d", "b", "c", "d", "b"}));
    // Between steps the picture holds.
    EXPECT_EQ(four.Shown(2, 0.1), (std::vector<std::string>{"b", "b"}));
}

TEST(AnimationFrame, AnActivationStartsFromTheFirstFrame) {
    // Two cycles a second over four frames step every 1 / (2 * 4) = 0.125 s, so three steps go
    // from "a" to "d".
    Animated four({"a", "b", "c", "d"}, 2);
    four.Shown(3, 0.125);
    EXPECT_EQ(four.picture->picture, "d");
    four.animator->sceneObject().setActive(false);
    four.animator->sceneObject().setActive(true);
    EXPECT_EQ(four.picture->picture, "a");
    EXPECT_EQ(four.Shown(1, 0.125), std::vector<std::string>{"b"});
}

TEST(AnimationFrame, TooFewFramesOrNoSpeedStillPlaySafely) {
    struct Case {
        std::vector<std::string> frames;
        int cycles;
        std::vector<std::string> shown;
        const char* why;
    };
    // With two frames at one cycle a second a step takes 0.5 s, exactly one engine step here. The
    // first step shows "b", and since the loop skips "a" afterwards, "b" stays.
    const Case cases[] = {
        {{"only"}, 1, {"only", "only", "only"}, "one frame has nothing to step to"},
        {{}, 1, {"start", "start", "start"}, "no frames keep the sprite's own picture"},
        {{"a", "b"}, 0, {"b", "b", "b"}, "a speed of 0 counts as one cycle a second"},
        {{"a", "b"}, -3, {"b", "b", "b"}, "and so does a negative one"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        Animated animated(c.frames, c.cycles);
        EXPECT_EQ(animated.Shown(3, 0.5), c.shown);
    }
}

// A pooled effect waits as a template: its frames are got ready at load with the rest, at the sprite's size,
// so no frame of play has to draw one for the first time.
TEST(AnimationFrame, ItsFramesAreAmongThePicturesGotReadyAtLoad) {
    testing::TestEngine tester;
    platform::SceneObject& effect = tester.engine.createTemplate("TapRing");
    effect.addComponent<platform::SpriteRenderer>("ring_1", platform::Vec2{2.0f, 2.0f});
    effect.addComponent<AnimationFrame>(std::vector<std::string>{"ring_1", "ring_2", "ring_3"}, 2);

    platform::SceneRenderer scene;
    const platform::DrawList pictures = scene.everyPicture(tester.engine);
    std::vector<std::string> ready;
    for (const platform::DrawItem& item : pictures.submitted()) {
        const auto* sprite = std::get_if<platform::SpriteItem>(&item.shape);
        ASSERT_NE(sprite, nullptr);
        EXPECT_FLOAT_EQ(sprite->size.x, 120.0f) << sprite->picture << ": 2 units at 60 px a unit";
        ready.push_back(sprite->picture);
    }
    // The names are searched for instead of comparing whole lists, so neither order nor repeats
    // matter; "ring_1" is both the sprite's own picture and the first frame.
    for (const char* frame : {"ring_1", "ring_2", "ring_3"})
        EXPECT_NE(std::find(ready.begin(), ready.end(), frame), ready.end()) << frame;
}

}  // namespace
}  // namespace convoy
