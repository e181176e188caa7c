/*
 * Checks generated sound at three levels: the WAV bytes wrapped around samples, the set of game
 * clips, and the raw samples of single tones and the background tune. The header test compares
 * exact bytes, while the others judge by presence, length, peak and the values at both ends, which
 * leaves room to retune a sound.
 */
#include "platform/sound/synth_clips.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "platform/sound/wav_file.h"

namespace convoy::platform {
namespace {

// Starts at the highest byte and shifts the value up eight bits for each further one: the stored
// bytes 0x22 0x56 give 0x56, then 0x5622, which is 22050.
std::uint32_t ReadLittleEndian(const std::vector<std::uint8_t>& bytes, std::size_t at, int count) {
    std::uint32_t value = 0;
    for (int i = count - 1; i >= 0; --i) value = (value << 8) | bytes[at + static_cast<std::size_t>(i)];
    return value;
}

TEST(WavFile, HeaderDescribesMonoSixteenBitPcm) {
    const std::vector<std::int16_t> samples{0, 1000, -1000, 32767, -32768};
    const auto wav = EncodeWav(samples, 22050);
    // 44 bytes of header and two for each sample, so 54 for these five.
    ASSERT_EQ(wav.size(), 44u + 2 * samples.size());
    EXPECT_EQ(std::memcmp(wav.data(), "RIFF", 4), 0);
    EXPECT_EQ(ReadLittleEndian(wav, 4, 4), wav.size() - 8);
    EXPECT_EQ(std::memcmp(wav.data() + 8, "WAVEfmt ", 8), 0);
    EXPECT_EQ(ReadLittleEndian(wav, 20, 2), 1u);      // PCM
    EXPECT_EQ(ReadLittleEndian(wav, 22, 2), 1u);      // mono
    EXPECT_EQ(ReadLittleEndian(wav, 24, 4), 22050u);  // sample rate
    EXPECT_EQ(ReadLittleEndian(wav, 28, 4), 44100u);  // bytes a second
    EXPECT_EQ(ReadLittleEndian(wav, 34, 2), 16u);
    EXPECT_EQ(std::memcmp(wav.data() + 36, "data", 4), 0);
    EXPECT_EQ(ReadLittleEndian(wav, 40, 4), 2 * samples.size());
    // Samples begin at byte 44, so 48 is the third and 52 the fifth. The cast brings back the
    // sign: -1000 is stored as 64536.
    EXPECT_EQ(static_cast<std::int16_t>(ReadLittleEndian(wav, 48, 2)), -1000);
    EXPECT_EQ(static_cast<std::int16_t>(ReadLittleEndian(wav, 52, 2)), -32768);
}

TEST(SynthClips, EveryNamedSoundAndTheBackgroundTuneExist) {
    const ClipSet clips = SynthesiseGameClips();
    for (ClipId id = 1; id <= 34; ++id) {
        SCOPED_TRACE(id);
        ASSERT_TRUE(clips.effects.contains(id));
        EXPECT_GT(clips.effects.at(id).size(), 44u);
    }
    EXPECT_FALSE(clips.effects.contains(0)) << "0 names no sound";
    // Together with the loop this proves that the ids 1 to 34 are the whole set.
    EXPECT_EQ(clips.effects.size(), 34u);
    EXPECT_TRUE(clips.music.contains(kBackgroundMusic));
}

TEST(SynthClips, TonesAreAudibleAndFadeOutWithoutAClick) {
    const ToneRecipe recipes[] = {
        {440, 440, 0.2f, 0.0f, Wave::Sine, 1, 1.0f, 0.005f},
        {200, 50, 0.4f, 0.9f, Wave::Square, 1, 1.0f, 0.001f},
        {523, 1046, 0.3f, 0.0f, Wave::Triangle, 3, 1.26f, 0.004f},
    };
    for (const auto& recipe : recipes) {
        const auto samples = SynthesiseTone(recipe, 7);
        ASSERT_EQ(samples.size(), static_cast<std::size_t>(recipe.seconds * kSynthSampleRate));
        // The projection compares absolute values, but max returns the sample itself, which may be
        // negative; hence the second abs below.
        const auto peak = std::ranges::max(samples, {}, [](std::int16_t s) { return std::abs(s); });
        EXPECT_GT(std::abs(peak), 5000);
        EXPECT_LT(std::abs(samples.front()), 2000) << "starts from silence";
        EXPECT_LT(std::abs(samples.back()), 200) << "ends in silence";
    }
}

TEST(SynthClips, BackgroundTuneLoopsSeamlessly) {
    const auto tune = SynthesiseBackgroundTune();
    ASSERT_GT(tune.size(), static_cast<std::size_t>(2 * kSynthSampleRate));
    // On repeat the first sample follows the last, so a large step between them would be heard as
    // a click.
    EXPECT_LT(std::abs(tune.front() - tune.back()), 300);
}

}  // namespace
}  // namespace convoy::platform
