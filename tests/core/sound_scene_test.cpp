/*
 * Runs the whole game through GameHost and listens to it with a recording output, to check that
 * the scenes, the stored flags and the host's pause and resume all reach the SoundManager. A test
 * starts the host, steps it until the game is ready, and gives the fades time to end before it
 * reads volumes. In this game a clip's number equals the number of its sound or music id, so a
 * wrong pairing shows up directly.
 */
#include "core/sound_scene.h"

#include <gtest/gtest.h>

#include <string>

#include "core/player_data_keys.h"
#include "core/sound_manager.h"
#include "core/sound_manager_extension.h"
#include "game/game_host.h"
#include "platform/audio_service.h"
#include "support/test_services.h"

namespace convoy {
namespace {

using platform::AudioChannel;
using Music = AudioEnums::MusicId;
using Sound = AudioEnums::SoundId;

constexpr double kFrame = 1.0 / 60;

// The whole game as a host runs it, with a recorder for speakers.
class GameSoundTest : public ::testing::Test {
  protected:
    void startGame() {
        host.start();
        waitUntilReady();
    }
    void waitUntilReady() {
        // The limit of 600 frames, 10 s of game time, turns a start that never gets ready into a
        // failure instead of an endless loop.
        for (int frame = 0; frame < 600 && !host.isReady(); ++frame) host.step(kFrame);
        ASSERT_TRUE(host.isReady());
    }
    void wait(double seconds) {
        // Steps whole frames until the time is reached, so it may run slightly longer than asked
        // but not shorter.
        for (double waited = 0.0; waited < seconds; waited += kFrame) host.step(kFrame);
    }
    // Checks while it counts: each music start on record must be the looping background clip, so a
    // wrong clip fails here even when the count is right.
    int musicStarts() const {
        int starts = 0;
        for (const auto& played : speakers.played()) {
            if (played.channel == AudioChannel::Music) {
                EXPECT_EQ(played.clip, static_cast<int>(Music::Background));
                EXPECT_TRUE(played.loop);
                ++starts;
            }
        }
        return starts;
    }
    void expectHeard(AudioChannel channel, float volume) const {
        EXPECT_FALSE(speakers.muted(channel));
        EXPECT_FLOAT_EQ(speakers.volume(channel), volume);
    }

    testing::TestServices services;
    platform::RecordingAudioOutput speakers;
    platform::AudioServiceScope installed{speakers};
    PlayJournal journal;
    // Declared last so that it is destroyed first, before the preferences, clock, journal and
    // output it was given to work with.
    GameHost host{services.prefs, services.clock, 1, journal};
};

TEST_F(GameSoundTest, TheBackgroundMusicStartsOnceForEveryStartOfTheBoard) {
    startGame();
    wait(1.5);
    EXPECT_EQ(musicStarts(), 1);
    EXPECT_EQ(speakers.currentMusic(), static_cast<int>(Music::Background));
    expectHeard(AudioChannel::Music, SoundManager::kMusicVolume);

    speakers.clearPlayed();
    // The address is kept to prove that the reload left the same manager in place, and not an
    // equal one built anew.
    const SoundManager* kept = SoundManager::Instance();
    host.engine()->scenes().loadScene(SceneEnums::SceneString(GameHost::GameScene));
    waitUntilReady();
    wait(1.5);
    EXPECT_EQ(SoundManager::Instance(), kept) << "the manager outlives the scene";
    EXPECT_EQ(host.engine()->findObjectsOfType<SoundManager>().size(), 1u);
    EXPECT_EQ(musicStarts(), 1) << "a reloaded scene";

    // The record is cleared before quitting, so the count after the restart covers only the second
    // run.
    speakers.clearPlayed();
    host.quit();
    EXPECT_EQ(speakers.currentMusic(), 0) << "the music ends with the game";
    startGame();
    wait(1.5);
    EXPECT_EQ(musicStarts(), 1) << "a restarted game";
    host.quit();
}

TEST_F(GameSoundTest, EveryEffectHasAClipNumberedAsItsSound) {
    startGame();
    wait(1.0);
    // Walks the ids by number, which relies on the enum having no gaps between its first and last
    // effect. No frame is stepped inside the loop, so the one play on record is the one just asked
    // for.
    for (auto value = static_cast<int>(Sound::ExploseGold); value <= static_cast<int>(Sound::FxRocketExplode);
         ++value) {
        SCOPED_TRACE(value);
        speakers.clearPlayed();
        SoundManagerExtension::PlayAudioSound(nullptr, static_cast<Sound>(value));
        ASSERT_EQ(speakers.played().size(), 1u);
        EXPECT_EQ(speakers.played().front().clip, value);
        EXPECT_FALSE(speakers.played().front().muted);
    }
    host.quit();
}

TEST_F(GameSoundTest, SwitchedOffSoundAndMusicAreNeverHeard) {
    services.prefs.setInt(PlayerDataKeys::KeyIsSoundOn, 0);
    services.prefs.setInt(PlayerDataKeys::KeyIsMusicOn, 0);
    host.start();
    // Stops at the first frame on which a manager exists, earlier than readiness, to catch a sound
    // slipping out before the flags take effect.
    for (int frame = 0; frame < 600 && SoundManager::Instance() == nullptr; ++frame) host.step(kFrame);
    SoundManagerExtension::PlayAudioSound(nullptr, Sound::TapOnButton);  // the scene is brand new
    waitUntilReady();
    wait(1.5);
    SoundManagerExtension::PlayAudioSound(nullptr, Sound::TapOnButton);
    host.pause();
    // Shorter than the fade, so the resume meets a pause still in progress; neither step may open
    // a channel that is switched off.
    wait(0.2);
    host.resume();
    wait(0.6);
    SoundManagerExtension::PlayAudioSound(nullptr, Sound::TapOnButton);

    EXPECT_EQ(musicStarts(), 1) << "the clip changes all the same";
    for (const auto& played : speakers.played()) EXPECT_TRUE(played.muted) << "clip " << played.clip;
    EXPECT_TRUE(speakers.muted(AudioChannel::Effects));
    EXPECT_TRUE(speakers.muted(AudioChannel::Music));
    host.quit();
}

struct PauseCase {
    double pausedSeconds;
    const char* why;
};

const PauseCase kPauses[] = {
    {2.0, "a long pause"},
    {0.2, "back before the fade-out ended"},
};

TEST_F(GameSoundTest, APauseSilencesBothChannelsAndAResumeBringsBackWhatTheFlagsAllow) {
    startGame();
    wait(1.5);
    // The rows share one running game, so the second pause starts from what the first resume
    // restored.
    for (const auto& c : kPauses) {
        SCOPED_TRACE(c.why);
        host.pause();
        wait(c.pausedSeconds);
        // Only a pause longer than the fade is sure to have reached the mute; the 0.2 s row skips
        // this and checks just the recovery.
        if (c.pausedSeconds > SoundManager::kFadeSeconds) {
            EXPECT_TRUE(speakers.muted(AudioChannel::Effects));
            EXPECT_TRUE(speakers.muted(AudioChannel::Music));
        }
        host.resume();
        wait(0.6);
        expectHeard(AudioChannel::Effects, SoundManager::kSoundVolume);
        expectHeard(AudioChannel::Music, SoundManager::kMusicVolume);
    }

    // Only the stored value changes and the manager is not told, so the resume has to read the
    // flags again.
    services.prefs.setInt(PlayerDataKeys::KeyIsSoundOn, 0);  // the settings panel switched sound off
    host.pause();
    wait(0.2);
    host.resume();
    wait(0.6);
    EXPECT_TRUE(speakers.muted(AudioChannel::Effects));
    expectHeard(AudioChannel::Music, SoundManager::kMusicVolume);
    host.quit();
}

}  // namespace
}  // namespace convoy
