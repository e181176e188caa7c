/*
 * Follows clips from a SoundRegister into the SoundManager and, when the register is disabled,
 * back out again if it was told to clear. Playback is requested through SoundManagerExtension, as
 * a screen would do it, and judged by what the recording output received. The same calls are then
 * made with no manager present.
 */
#include "core/sound_register.h"

#include <gtest/gtest.h>

#include "core/sound_manager.h"
#include "core/sound_manager_extension.h"
#include "platform/audio_service.h"
#include "support/test_engine.h"
#include "support/test_services.h"

namespace convoy {
namespace {

using platform::AudioChannel;
using Music = AudioEnums::MusicId;
using Sound = AudioEnums::SoundId;

struct ClearCase {
    bool IsAutomaticClear;
    bool soundsAfterDisable;
    const char* why;
};

const ClearCase kClear[] = {
    {true, false, "a clearing register takes its clips back"},
    {false, true, "a keeping register leaves them with the manager"},
};

TEST(SoundRegister, HandsItsClipsOverWhileEnabled) {
    for (const auto& c : kClear) {
        SCOPED_TRACE(c.why);
        testing::TestServices services;
        platform::RecordingAudioOutput audio;
        platform::AudioServiceScope speakers(audio);
        testing::TestEngine world;
        // The manager comes first because the register hands its clips over as it is enabled and
        // needs someone to take them.
        world.engine.createObject("sound").addComponent<SoundManager>();
        SoundRegister& screen = world.engine.createObject("screen").addComponent<SoundRegister>(
            std::vector<SoundProperties>{{Sound::ClickSpin, 7}},
            std::vector<MusicProperties>{{Music::Background, 3}}, c.IsAutomaticClear);

        SoundManagerExtension::PlayAudioSound(&screen, Sound::ClickSpin);
        SoundManagerExtension::PlayAudioMusic(&screen, Music::Background, true, false);
        // Music starts only after a fade out, so 0.6 s must pass before both plays are on record.
        for (int frame = 0; frame < 12; ++frame) world.engine.step(0.05);
        ASSERT_EQ(audio.played().size(), 2u);
        EXPECT_EQ(audio.currentMusic(), 3);

        screen.setEnabled(false);
        audio.clearPlayed();
        SoundManagerExtension::PlayAudioSound(&screen, Sound::ClickSpin);
        // The reset flag is needed: in the keeping row this music is already playing, and without
        // a reset it would not start again, giving 1 play instead of 2.
        SoundManagerExtension::PlayAudioMusic(&screen, Music::Background, true, true);
        for (int frame = 0; frame < 12; ++frame) world.engine.step(0.05);

        EXPECT_EQ(audio.played().size(), c.soundsAfterDisable ? 2u : 0u);
    }
}

TEST(SoundManagerExtension, DoesNothingWithoutASoundManager) {
    testing::TestEngine world;
    SoundManagerExtension::PlayAudioSound(nullptr, Sound::Coins);
    SoundManagerExtension::PlayAudioMusic(nullptr, Music::Background, true, false);
    SoundManagerExtension::SetStateSound(false);
    SoundManagerExtension::SetStateMusic(true);
    // Enabling a register with nobody to hand its clips to must also pass quietly.
    world.engine.createObject("screen").addComponent<SoundRegister>(
        std::vector<SoundProperties>{{Sound::Coins, 1}}, std::vector<MusicProperties>{}, true);
    SUCCEED() << "no manager, no sound, no fault";
}

}  // namespace
}  // namespace convoy
