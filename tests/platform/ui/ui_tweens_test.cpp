/*
 * Checks that the tween helpers move a value to its target over time and stop when the object they
 * belong to is destroyed. The float tweens share one table: a row adds a component, starts its
 * tween and returns a function that reads the value, and two tests run the rows to completion or
 * destroy the object midway. Time passes only through engine.step(), so the results do not depend
 * on a real clock. Volume is tested apart, because its target is not a component.
 */
#include "platform/ui/ui_tweens.h"

#include <gtest/gtest.h>

#include <functional>

#include "platform/render/sprite_renderer.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/text_label.h"
#include "platform/ui/ui_image.h"
#include "support/test_engine.h"

namespace convoy::platform {
namespace {

struct FloatTweenCase {
    const char* why;
    // Adds the target to the object, starts the tween towards 0.25 over a second, and reads the value.
    std::function<std::function<float()>(SceneObject&)> start;
};

const FloatTweenCase kTweens[] = {
    {"fill of a bar",
     [](SceneObject& object) {
         auto& image = object.addComponent<UiImage>();
         Fill(image, 0.25f, 1.0f);
         // The reader holds a reference to the component, so it may be called only while the
         // object is alive.
         return std::function<float()>([&image] { return image.fillAmount(); });
     }},
    {"fade of a canvas group",
     [](SceneObject& object) {
         auto& group = object.addComponent<CanvasGroup>();
         Fade(group, 0.25f, 1.0f);
         return std::function<float()>([&group] { return group.alpha(); });
     }},
    {"fade of a board picture",
     [](SceneObject& object) {
         auto& sprite = object.addComponent<SpriteRenderer>();
         Fade(sprite, 0.25f, 1.0f);
         return std::function<float()>([&sprite] { return sprite.opacity; });
     }},
    {"fade of a text",
     [](SceneObject& object) {
         auto& label = object.addComponent<TextLabel>();
         Fade(label, 0.25f, 1.0f);
         return std::function<float()>([&label] { return label.opacity; });
     }},
    {"fade of an interface picture",
     [](SceneObject& object) {
         auto& image = object.addComponent<UiImage>();
         Fade(image, 0.25f, 1.0f);
         return std::function<float()>([&image] { return image.opacity; });
     }},
};

TEST(UiTweens, ReachTheirTargetFromWhereTheyStand) {
    for (const auto& c : kTweens) {
        SCOPED_TRACE(c.why);
        testing::TestEngine world;
        auto read = c.start(world.engine.createObject("target"));
        // A tenth of the way in, the value must have left its start of 1 without reaching 0.25.
        // The exact value is not checked, so the easing curve is free to change.
        world.engine.step(0.1);
        const float early = read();
        EXPECT_LT(early, 1.0f);
        EXPECT_GT(early, 0.25f);
        // With the step above this makes 1.3 seconds, well past the one-second tween, so rounding
        // in the sum of the steps cannot leave it unfinished.
        for (int i = 0; i < 12; ++i) world.engine.step(0.1);
        EXPECT_FLOAT_EQ(read(), 0.25f);
        EXPECT_EQ(world.engine.tweens().activeCount(), 0u);
    }
}

TEST(UiTweens, DieWithTheirTarget) {
    for (const auto& c : kTweens) {
        SCOPED_TRACE(c.why);
        testing::TestEngine world;
        auto& object = world.engine.createObject("target");
        // The returned reader is dropped on purpose, since its reference would dangle once the
        // object is destroyed.
        c.start(object);
        world.engine.step(0.1);
        object.destroy();
        EXPECT_EQ(world.engine.tweens().activeCount(), 0u) << "stopped the moment the object is doomed";
        // Under the address sanitiser, a tween still writing here would be a use after free.
        for (int i = 0; i < 12; ++i) world.engine.step(0.1);
    }
}

TEST(UiTweens, VolumeFollowsTheChannelAndDiesWithItsOwner) {
    testing::TestEngine world;
    RecordingAudioOutput audio;
    audio.setVolume(AudioChannel::Music, 1.0f);
    auto& sound = world.engine.createObject("sound");
    // The audio output has no scene object of its own, so "sound" is passed as the owner whose
    // destruction ends the tween.
    Volume(audio, AudioChannel::Music, 0.0f, 1.0f, sound);
    for (int i = 0; i < 5; ++i) world.engine.step(0.1);
    const float halfway = audio.volume(AudioChannel::Music);
    EXPECT_GT(halfway, 0.0f);
    EXPECT_LT(halfway, 1.0f);
    EXPECT_FLOAT_EQ(audio.volume(AudioChannel::Effects), 1.0f) << "other channels are left alone";
    sound.destroy();
    world.engine.step(0.1);
    // The volume stays where the tween left it: destroying the owner neither finishes the fade nor
    // restores the old level.
    EXPECT_FLOAT_EQ(audio.volume(AudioChannel::Music), halfway);
}

}  // namespace
}  // namespace convoy::platform
