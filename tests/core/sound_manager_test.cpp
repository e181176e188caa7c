/*
 * Drives a SoundManager frame by frame and reads the outcome from a recording output: the clips
 * started, and the volume and mute state of the effects and music channels. Stored flags decide
 * whether a channel may be heard, and they have to be in place before the manager is created.
 * Changing music is a fade out, a switch of clip and a fade in, so many tests wait a chosen part
 * of that course and check the state there. Pauses, resumes and setting changes cut into these
 * fades, which must finish even with game time stopped.
 */
#include "core/sound_manager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <set>

#include "core/player_data_keys.h"
#include "core/sound_manager_extension.h"
#include "platform/application_events.h"
#include "platform/audio_service.h"
#include "support/test_engine.h"
#include "support/test_services.h"

namespace convoy {
namespace {

using platform::AudioChannel;
using platform::ClipId;
using platform::RecordingAudioOutput;
using Music = AudioEnums::MusicId;
using Sound = AudioEnums::SoundId;

constexpr double kFrame = 0.05;
constexpr ClipId kTheme = 11;
constexpr ClipId kRush = 12;

// A sound manager over a recording output, made once the stored settings flags are in place.
class SoundManagerTest : public ::testing::Test {
  protected:
    // Call it before create(), which starts the manager on whatever is stored. An empty optional
    // leaves its key unwritten, so the default applies.
    void storeFlags(std::optional<int> sound, std::optional<int> music) {
        if (sound) services.prefs.setInt(PlayerDataKeys::KeyIsSoundOn, *sound);
        if (music) services.prefs.setInt(PlayerDataKeys::KeyIsMusicOn, *music);
    }
    SoundManager& create() {
        manager = &world.engine.createObject("sound").addComponent<SoundManager>();
        manager->RegisterMusic(Music::Background, kTheme);
        manager->RegisterMusic(Music::Background_SpeedUp, kRush);
        return *manager;
    }
    // Twelve frames let the fade that follows creation run out, so a later volume change belongs
    // to the call under test.
    SoundManager& createSettled() {
        create();
        wait(0.6);
        return *manager;
    }
    void wait(double seconds) {
        // Rounded, not truncated: 0.6 / 0.05 comes out a hair under 12 in doubles, and truncation
        // would lose a frame.
        const long frames = std::lround(seconds / kFrame);
        for (long frame = 0; frame < frames; ++frame) world.engine.step(kFrame);
    }
    // As the application goes to the background: the game freezes and every listener hears of it.
    void setPaused(bool paused) {
        // With scale 0 the engine still steps but game time stands still, so the fades checked
        // during a pause cannot depend on scaled time.
        world.engine.time().setTimeScale(paused ? 0.0f : 1.0f);
        platform::NotifyApplicationPause(world.engine, paused);
    }
    float musicVolume() const { return audio.volume(AudioChannel::Music); }
    // Tells a restarted clip from one that simply kept playing, which currentMusic() cannot show.
    std::size_t musicStarts() const {
        std::size_t starts = 0;
        for (const auto& played : audio.played()) starts += played.channel == AudioChannel::Music ? 1 : 0;
        return starts;
    }

    // Members are destroyed in reverse order, so the engine and its manager go first, while the
    // output and the services are still there for them. The scope likewise has to follow the
    // output it lends.
    testing::TestServices services;
    RecordingAudioOutput audio;
    platform::AudioServiceScope speakers{audio};
    testing::TestEngine world;
    // The engine's object owns the component; this is only a way to reach it, null until create().
    SoundManager* manager = nullptr;
};

// An empty optional means the key was never written, which is not the same case as a stored 0.
struct FlagCase {
    std::optional<int> sound, music;
    bool soundMuted, musicMuted;
    const char* why;
};

const FlagCase kFlags[] = {
    {std::nullopt, std::nullopt, false, false, "both default to on"},
    {0, 1, true, false, "sound switched off"},
    {1, 0, false, true, "music switched off"},
    {2, 1, true, false, "only a stored 1 means on"},
};

// Inside a scene build nothing is awake yet: a sound asked for there still plays, at the stored flags.
TEST_F(SoundManagerTest, ASoundAskedForBeforeTheManagerWakesPlays) {
    storeFlags(0, std::nullopt);
    world.engine.scenes().registerScene("Scene-Sound", [](platform::Engine& engine) {
        // The clip is registered inside the builder too, because the request on the next lines
        // comes before any awake.
        auto& early = engine.createObject("sound").addComponent<SoundManager>();
        early.RegisterSound(Sound::Coins, 101);
        SoundManagerExtension::PlayAudioSound(nullptr, Sound::Coins);
        SoundManagerExtension::PlayAudioMusic(nullptr, Music::Background, true, false);
    });
    ASSERT_TRUE(world.engine.scenes().loadScene("Scene-Sound"));
    wait(0.6);
    ASSERT_FALSE(audio.played().empty());
    EXPECT_EQ(audio.played().front().clip, 101u);
    EXPECT_TRUE(audio.played().front().muted) << "the sound flag was off";
}

TEST_F(SoundManagerTest, CreationFollowsTheStoredFlags) {
    for (const auto& c : kFlags) {
        SCOPED_TRACE(c.why);
        // Each row gets its own services, output and engine in place of the fixture's, so no flag
        // or volume carries over from the row before.
        testing::TestServices fresh;
        RecordingAudioOutput output;
        platform::AudioServiceScope lent(output);
        testing::TestEngine scene;
        if (c.sound) fresh.prefs.setInt(PlayerDataKeys::KeyIsSoundOn, *c.sound);
        if (c.music) fresh.prefs.setInt(PlayerDataKeys::KeyIsMusicOn, *c.music);

        scene.engine.createObject("sound").addComponent<SoundManager>();
        // Twelve frames of 0.05 s make 0.6 s, enough for the starting fade to reach its end value.
        for (int frame = 0; frame < 12; ++frame) scene.engine.step(kFrame);

        EXPECT_EQ(output.muted(AudioChannel::Effects), c.soundMuted);
        EXPECT_EQ(output.muted(AudioChannel::Music), c.musicMuted);
        EXPECT_FLOAT_EQ(output.volume(AudioChannel::Effects), c.soundMuted ? 0.0f : 0.7f);
        EXPECT_FLOAT_EQ(output.volume(AudioChannel::Music), c.musicMuted ? 0.0f : 1.0f);
    }
}

// Two sounds are asked for, one before the first frame and one after it, plus one piece of music.
// All three are still recorded as played, but muted and at loudness 0: a switched-off channel
// hides a clip and does not refuse it.
TEST_F(SoundManagerTest, ASwitchedOffChannelIsSilentFromTheFirstFrame) {
    storeFlags(0, 0);
    create();
    manager->RegisterSound(Sound::Coins, 101);
    manager->PlaySound(Sound::Coins);
    manager->PlayMusic(Music::Background, true, true);
    world.engine.step(kFrame);
    manager->PlaySound(Sound::Coins);
    wait(1.2);

    ASSERT_EQ(audio.played().size(), 3u);
    for (const auto& played : audio.played()) {
        EXPECT_TRUE(played.muted) << "clip " << played.clip;
        EXPECT_FLOAT_EQ(played.loudness, 0.0f) << "clip " << played.clip;
    }
}

TEST_F(SoundManagerTest, SwitchingMusicFadesOutSwitchesAndFadesIn) {
    createSettled();
    manager->PlayMusic(Music::Background, true, false);
    // Even from silence the switch comes after a fade out, so 22 frames (1.1 s) are needed to
    // cover both halves.
    wait(1.1);
    ASSERT_EQ(audio.currentMusic(), kTheme);

    manager->PlayMusic(Music::Background_SpeedUp, false, false);
    // Five frames land inside the fade out. Six more make 0.55 s, just past the switch, where the
    // new clip is still below half volume. Ten more make 1.05 s, when the fade in is complete.
    wait(0.25);
    EXPECT_EQ(audio.currentMusic(), kTheme) << "still fading out";
    EXPECT_GT(musicVolume(), 0.0f);
    EXPECT_LT(musicVolume(), 1.0f);
    wait(0.3);
    EXPECT_EQ(audio.currentMusic(), kRush);
    EXPECT_LT(musicVolume(), 0.5f) << "fading back in";
    wait(0.5);
    EXPECT_FLOAT_EQ(musicVolume(), 1.0f);
    // The second argument of PlayMusic is the loop flag, and it has to reach the output unchanged.
    EXPECT_FALSE(audio.played().back().loop);
}

TEST_F(SoundManagerTest, TheSameMusicKeepsPlayingUnlessReset) {
    createSettled();
    manager->PlayMusic(Music::Background, true, false);
    wait(1.1);
    ASSERT_EQ(musicStarts(), 1u);

    manager->PlayMusic(Music::Background, true, false);
    // One frame is enough to expose a fade that should not have begun; the longer wait then rules
    // out a late restart.
    world.engine.step(kFrame);
    EXPECT_FLOAT_EQ(musicVolume(), 1.0f) << "no fade";
    wait(1.1);
    EXPECT_EQ(musicStarts(), 1u);

    // The third argument forces a restart of the clip already playing, with the full fade out and
    // in, so the count rises to 2.
    manager->PlayMusic(Music::Background, true, true);
    world.engine.step(kFrame);
    EXPECT_LT(musicVolume(), 1.0f);
    wait(1.1);
    EXPECT_EQ(musicStarts(), 2u);
}

TEST_F(SoundManagerTest, MusicSwitchedOffStillChangesTheClipWhileMuted) {
    storeFlags(1, 0);
    create();
    manager->PlayMusic(Music::Background, true, true);  // the same frame, while the music is fading off
    wait(1.2);

    EXPECT_EQ(audio.currentMusic(), kTheme);
    EXPECT_TRUE(audio.muted(AudioChannel::Music));
    // Changing the clip ends in a fade in, which must not lift a channel that the flag holds at
    // silence.
    EXPECT_FLOAT_EQ(audio.played().back().loudness, 0.0f);
}

TEST_F(SoundManagerTest, StopMusicFadesOutThenStops) {
    createSettled();
    manager->PlayMusic(Music::Background, true, false);
    wait(1.1);

    manager->StopMusic();
    // Stopping waits for the fade: after 0.25 s the clip is still current, and after 0.55 s the
    // output reports 0, meaning no music.
    wait(0.25);
    EXPECT_EQ(audio.currentMusic(), kTheme);
    wait(0.3);
    EXPECT_EQ(audio.currentMusic(), 0);
}

TEST_F(SoundManagerTest, PauseDuringAFadeInMutesBothAndResumeRestoresOnlyFlaggedChannels) {
    // The flags differ on purpose: a resume that simply unmuted both channels would make the
    // effects audible again.
    storeFlags(0, 1);
    createSettled();
    manager->PlayMusic(Music::Background, true, false);
    wait(0.7);  // switched, fading in

    setPaused(true);
    wait(0.6);
    EXPECT_TRUE(audio.muted(AudioChannel::Music));
    EXPECT_TRUE(audio.muted(AudioChannel::Effects));

    setPaused(false);
    wait(0.6);
    EXPECT_FALSE(audio.muted(AudioChannel::Music));
    EXPECT_FLOAT_EQ(musicVolume(), 1.0f);
    EXPECT_TRUE(audio.muted(AudioChannel::Effects));
}

TEST_F(SoundManagerTest, APauseDuringASwitchChangesTheClipWithoutRaisingTheVolume) {
    createSettled();
    manager->PlayMusic(Music::Background, true, false);
    wait(0.25);  // fading out before the switch
    const float fading = musicVolume();
    ASSERT_LT(fading, 1.0f);

    // Checked without a step in between. The pause interrupts the fade out, so the switch it was
    // leading to has to be done there and then or the requested clip would be lost. The volume may
    // only stay or fall, since a jump upward would be heard as the game goes away.
    setPaused(true);
    EXPECT_EQ(audio.currentMusic(), kTheme) << "the switch is done";
    EXPECT_LE(musicVolume(), fading);
    wait(0.6);
    EXPECT_TRUE(audio.muted(AudioChannel::Music));

    setPaused(false);
    wait(0.6);
    EXPECT_EQ(audio.currentMusic(), kTheme);
    EXPECT_FLOAT_EQ(musicVolume(), 1.0f);
    // The resume raises the volume of the clip that the pause put in place and does not start it
    // again.
    EXPECT_EQ(musicStarts(), 1u);
}

TEST_F(SoundManagerTest, AResumeBeforeThePauseFadeEndsStillUnmutes) {
    createSettled();
    setPaused(true);
    // Four frames in, the pause's fade has not ended. The mute waiting at its end must not land
    // after the resume and leave the channels silent.
    wait(0.2);
    setPaused(false);
    wait(0.6);

    EXPECT_FALSE(audio.muted(AudioChannel::Music));
    EXPECT_FALSE(audio.muted(AudioChannel::Effects));
    EXPECT_FLOAT_EQ(audio.volume(AudioChannel::Effects), 0.7f);
}

// The action is a plain function pointer, which a lambda without captures converts to.
struct FrozenFadeCase {
    void (*action)(SoundManager&);
    AudioChannel channel;
    bool wantMuted;
    float wantVolume;
    const char* why;
};

// The rows run in order on one manager. Both flags start at 0, so the off rows must hold silence,
// and the on rows must then climb from 0 to 0.7 and 1.0 while game time stands still.
const FrozenFadeCase kFrozenFades[] = {
    {[](SoundManager& m) { m.DisableSound(true); }, AudioChannel::Effects, true, 0.0f, "sound off"},
    {[](SoundManager& m) { m.DisableMusic(true); }, AudioChannel::Music, true, 0.0f, "music off"},
    {[](SoundManager& m) { m.EnableSound(true); }, AudioChannel::Effects, false, 0.7f, "sound back on"},
    {[](SoundManager& m) { m.EnableMusic(true); }, AudioChannel::Music, false, 1.0f, "music back on"},
};

TEST_F(SoundManagerTest, SettingFadesFinishWhileTheGameIsFrozen) {
    storeFlags(0, 0);
    createSettled();
    world.engine.time().setTimeScale(0.0f);
    for (const auto& c : kFrozenFades) {
        SCOPED_TRACE(c.why);
        c.action(*manager);
        wait(0.6);
        EXPECT_EQ(audio.muted(c.channel), c.wantMuted);
        EXPECT_FLOAT_EQ(audio.volume(c.channel), c.wantVolume);
    }
}

// No frame is stepped between a call and its checks, so mute and volume both have to change inside
// the call.
TEST_F(SoundManagerTest, WithoutAnimationTheChannelSwitchesAtOnce) {
    createSettled();
    manager->DisableSound(false);
    EXPECT_TRUE(audio.muted(AudioChannel::Effects));
    EXPECT_FLOAT_EQ(audio.volume(AudioChannel::Effects), 0.0f);
    manager->EnableSound(false);
    EXPECT_FALSE(audio.muted(AudioChannel::Effects));
    EXPECT_FLOAT_EQ(audio.volume(AudioChannel::Effects), 0.7f);
}

TEST_F(SoundManagerTest, ASoundWithTwoClipsPlaysEitherOfThem) {
    createSettled();
    manager->RegisterSound(Sound::Coins, 101);
    manager->RegisterSound(Sound::Coins, 102);

    std::set<ClipId> heard;
    // With an even pick, 40 plays would miss one of the two clips about twice in a million million
    // runs. No step comes between plays, so none may cut off or replace another.
    for (int play = 0; play < 40; ++play) manager->PlaySound(Sound::Coins);
    for (const auto& played : audio.played()) heard.insert(played.clip);

    EXPECT_EQ(heard, (std::set<ClipId>{101, 102}));
    EXPECT_EQ(audio.played().size(), 40u) << "every play sounds, over the ones before";
    EXPECT_FLOAT_EQ(audio.played().front().loudness, 0.7f);
}

TEST_F(SoundManagerTest, ALoneClipLeavesTheGameDiceAlone) {
    createSettled();
    manager->RegisterSound(Sound::Shoot, 201);
    // A copy of the generator keeps its present state. The two give the same next number only if
    // playing drew nothing from the shared one, which holds because a single clip leaves nothing
    // to choose.
    platform::Random before = services.random;
    for (int play = 0; play < 5; ++play) manager->PlaySound(Sound::Shoot);
    manager->PlayMusic(Music::Background, true, true);

    EXPECT_EQ(services.random.next(), before.next()) << "the board and the waves draw what they would have";
}

TEST_F(SoundManagerTest, RemovedClipsNoLongerSound) {
    createSettled();
    manager->RegisterSound(Sound::Shoot, 201);
    manager->RegisterSound(Sound::Shoot, 202);
    // Removal is per clip, so the sound goes on with 202 alone. Once that is gone too, the sound
    // behaves like one never registered: a silent no-op.
    manager->RemoveSound(Sound::Shoot, 201);
    for (int play = 0; play < 10; ++play) manager->PlaySound(Sound::Shoot);
    for (const auto& played : audio.played()) EXPECT_EQ(played.clip, 202);

    manager->RemoveSound(Sound::Shoot, 202);
    audio.clearPlayed();
    manager->PlaySound(Sound::Shoot);
    manager->PlaySound(Sound::TapOnButton);  // never registered
    EXPECT_TRUE(audio.played().empty());
}

TEST_F(SoundManagerTest, TheMusicEndsWithTheManagerNotWithADuplicate) {
    createSettled();
    manager->PlayMusic(Music::Background, true, false);
    wait(1.1);
    ASSERT_EQ(audio.currentMusic(), kTheme);

    // The duplicate is destroyed as well, and its teardown must not stop music that the first
    // manager started.
    world.engine.createObject("second sound").addComponent<SoundManager>();
    world.engine.step(kFrame);
    EXPECT_EQ(audio.currentMusic(), kTheme) << "a rejected second manager leaves the music alone";

    manager->sceneObject().destroy();
    world.engine.step(kFrame);
    EXPECT_EQ(audio.currentMusic(), 0);
}

TEST(SoundManagerWithoutOutput, PlaysOnInSilence) {
    // No AudioServiceScope is made here, so the manager finds no output; it has to log that and
    // carry on through PlaySound.
    testing::TestServices services;
    testing::TestEngine world;
    testing::LogCapture log;

    SoundManager& manager = world.engine.createObject("sound").addComponent<SoundManager>();
    manager.RegisterSound(Sound::Coins, 1);
    manager.PlaySound(Sound::Coins);
    world.engine.step(kFrame);

    EXPECT_TRUE(log.contains("no audio output"));
}

}  // namespace
}  // namespace convoy
