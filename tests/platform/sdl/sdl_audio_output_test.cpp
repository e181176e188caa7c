/*
 * Puts one shared set of calls through an audio output that has a device and one that has none,
 * and expects the same answers from both. A scoped helper selects SDL's driver through the
 * environment and has to be created before the output, which then meets that driver when it
 * starts.
 */
#include "platform/sdl/sdl_audio_output.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "support/test_services.h"

namespace convoy::platform::sdl {
namespace {

// Points SDL at another audio driver for one test.
class ScopedAudioDriver {
  public:
    explicit ScopedAudioDriver(const char* driver) {
        // Copied into a string before setenv runs, since changing the variable may invalidate the
        // pointer getenv returned.
        if (const char* before = std::getenv("SDL_AUDIODRIVER")) previous_ = before;
        setenv("SDL_AUDIODRIVER", driver, 1);
    }
    ~ScopedAudioDriver() {
        if (previous_) {
            setenv("SDL_AUDIODRIVER", previous_->c_str(), 1);
        } else {
            // A variable that was not set before is removed again, because unset and empty are
            // different states.
            unsetenv("SDL_AUDIODRIVER");
        }
    }
    // A copy would restore the environment a second time, possibly over a later change.
    ScopedAudioDriver(const ScopedAudioDriver&) = delete;
    ScopedAudioDriver& operator=(const ScopedAudioDriver&) = delete;

  private:
    std::optional<std::string> previous_;
};

void ExpectKeepsState(AudioOutput& audio) {
    // Clips 1 to 34 must exist and 35 must not, which pins both ends of the range.
    for (ClipId id = 1; id <= 34; ++id) EXPECT_TRUE(audio.hasEffect(id)) << id;
    EXPECT_FALSE(audio.hasEffect(35));
    EXPECT_TRUE(audio.hasMusic(kBackgroundMusic));

    audio.playEffect(2, 0.7f);
    audio.playEffect(2, 0.7f);  // overlapping the first
    // No such clip; the call only has to return without harm.
    audio.playEffect(99, 1.0f);
    audio.setMuted(AudioChannel::Music, true);
    audio.playMusic(kBackgroundMusic, true);
    EXPECT_EQ(audio.currentMusic(), kBackgroundMusic) << "muted music still changes its clip";
    audio.playMusic(5, true);
    EXPECT_EQ(audio.currentMusic(), kBackgroundMusic) << "unknown music leaves the current one";
    audio.setVolume(AudioChannel::Effects, 0.25f);
    EXPECT_FLOAT_EQ(audio.volume(AudioChannel::Effects), 0.25f);
    EXPECT_TRUE(audio.muted(AudioChannel::Music));
    audio.stopMusic();
    // 0 stands for no music playing.
    EXPECT_EQ(audio.currentMusic(), 0);
}

TEST(SdlAudioOutput, PlaysTheGameClipsOnAnAudioDevice) {
    ScopedAudioDriver dummy("dummy");
    SdlAudioOutput audio;
    EXPECT_FALSE(audio.silent());
    ExpectKeepsState(audio);
}

TEST(SdlAudioOutput, WithoutADeviceRunsSilentAndSaysSoOnce) {
    ScopedAudioDriver none("no_such_driver");
    convoy::testing::LogCapture log;
    SdlAudioOutput audio;
    EXPECT_TRUE(audio.silent());
    ExpectKeepsState(audio);
    int silentLines = 0;
    for (const auto& line : log.lines) silentLines += line.text.find("running silent") != std::string::npos;
    EXPECT_EQ(silentLines, 1);
}

}  // namespace
}  // namespace convoy::platform::sdl
