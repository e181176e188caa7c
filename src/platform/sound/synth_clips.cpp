/*
 * Computes the game's sound effects and background tune as 16-bit samples, with no audio files
 * involved. Each effect's recipe goes through an oscillator, optional noise and a volume envelope,
 * sample by sample; the tune mixes a melody voice and a bass voice from fixed note tables. Both
 * results are encoded as WAV and gathered into one clip set by id. Nothing here depends on time or
 * outside randomness, so every run yields the same clips.
 */
#include "platform/sound/synth_clips.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "platform/sound/wav_file.h"

namespace convoy::platform {
namespace {

struct EffectRecipe {
    ClipId id;
    ToneRecipe tone;
};

// One voice per sound id: taps are short blips, rewards bright rising chimes, explosions falling noise.
const std::array<EffectRecipe, 34> kEffects{{
    {1, {900, 200, 0.45f, 0.7f, Wave::Sine, 1, 1.0f, 0.002f}},         // gold burst
    {2, {523, 1046, 0.35f, 0.0f, Wave::Triangle, 3, 1.26f, 0.004f}},   // merge completed
    {3, {1200, 1100, 0.05f, 0.0f, Wave::Square, 1, 1.0f, 0.001f}},     // tap on craft
    {4, {300, 700, 0.30f, 0.3f, Wave::Triangle, 2, 1.5f, 0.003f}},     // box open
    {5, {400, 800, 0.20f, 0.0f, Wave::Sine, 2, 1.33f, 0.003f}},        // box appears
    {6, {1000, 950, 0.04f, 0.0f, Wave::Square, 1, 1.0f, 0.001f}},      // button tap
    {7, {600, 300, 0.15f, 0.0f, Wave::Triangle, 1, 1.0f, 0.002f}},     // backward
    {8, {1500, 2500, 0.25f, 0.0f, Wave::Sine, 3, 1.2f, 0.002f}},       // diamonds
    {9, {1300, 1800, 0.18f, 0.0f, Wave::Square, 2, 1.33f, 0.001f}},    // coins
    {10, {1800, 2600, 0.30f, 0.0f, Wave::Sine, 4, 1.12f, 0.002f}},     // stars
    {11, {660, 1320, 0.50f, 0.0f, Wave::Triangle, 4, 1.19f, 0.005f}},  // lucky reward
    {12, {500, 900, 0.12f, 0.0f, Wave::Sine, 1, 1.0f, 0.004f}},        // pop-up
    {13, {700, 900, 0.10f, 0.0f, Wave::Triangle, 2, 1.12f, 0.003f}},   // chat box
    {14, {880, 780, 0.06f, 0.0f, Wave::Triangle, 1, 1.0f, 0.001f}},    // tap on item
    {15, {400, 600, 0.12f, 0.1f, Wave::Triangle, 1, 1.0f, 0.002f}},    // put item earning
    {16, {500, 250, 0.12f, 0.1f, Wave::Triangle, 1, 1.0f, 0.002f}},    // put item back
    {17, {700, 1000, 0.08f, 0.0f, Wave::Sine, 2, 1.2f, 0.002f}},       // item touch
    {18, {450, 700, 0.15f, 0.0f, Wave::Sine, 2, 1.25f, 0.005f}},       // dialog appears
    {19, {392, 784, 0.60f, 0.0f, Wave::Triangle, 4, 1.19f, 0.008f}},   // welcome back
    {20, {300, 1200, 0.20f, 0.4f, Wave::Sine, 1, 1.0f, 0.001f}},       // balloon pop
    {21, {440, 880, 0.40f, 0.0f, Wave::Square, 3, 1.26f, 0.003f}},     // upgrade
    {22, {523, 1568, 0.70f, 0.0f, Wave::Triangle, 5, 1.19f, 0.005f}},  // player level up
    {23, {800, 400, 0.10f, 0.2f, Wave::Square, 1, 1.0f, 0.001f}},      // spin click
    {24, {1000, 2000, 0.45f, 0.0f, Wave::Square, 4, 1.12f, 0.002f}},   // offline coins
    {25, {587, 1175, 0.45f, 0.0f, Wave::Sine, 3, 1.26f, 0.004f}},      // mission done
    {26, {659, 1319, 0.35f, 0.0f, Wave::Triangle, 3, 1.26f, 0.003f}},  // claim reward
    {27, {523, 2093, 0.80f, 0.0f, Wave::Sine, 6, 1.19f, 0.006f}},      // new items
    {28, {1400, 500, 0.05f, 0.5f, Wave::Square, 1, 1.0f, 0.001f}},     // bullet hits
    {29, {500, 80, 0.30f, 0.6f, Wave::Sine, 1, 1.0f, 0.001f}},         // virus bursts
    {30, {900, 300, 0.06f, 0.3f, Wave::Square, 1, 1.0f, 0.001f}},      // shot
    {31, {200, 50, 0.40f, 0.8f, Wave::Triangle, 1, 1.0f, 0.001f}},     // rock bursts
    {32, {350, 60, 0.35f, 0.7f, Wave::Square, 1, 1.0f, 0.001f}},       // trap bursts
    {33, {150, 30, 0.90f, 0.85f, Wave::Sine, 1, 1.0f, 0.002f}},        // boss bursts
    {34, {300, 40, 0.50f, 0.9f, Wave::Triangle, 1, 1.0f, 0.001f}},     // rocket bursts
}};

// Applied to effects only, after the envelope: a full-scale tone peaks near 0.6 * 32767 = 19660.
// The tune sets its own levels.
constexpr float kEffectPeak = 0.6f;

// Phase is counted in whole cycles, not radians, so only its fraction matters: 2.25 and 0.25 give
// the same value. The triangle starts at its top, 4 * 0.5 - 1 = 1, passes 0 at a quarter and
// reaches -1 at half a cycle.
float Oscillator(Wave wave, float phase) {
    const float cycle = phase - std::floor(phase);
    switch (wave) {
        case Wave::Sine:
            return std::sin(2.0f * std::numbers::pi_v<float> * cycle);
        case Wave::Square:
            return cycle < 0.5f ? 0.6f : -0.6f;  // squares sound louder; even them out
        case Wave::Triangle:
            return 4.0f * std::abs(cycle - 0.5f) - 1.0f;
    }
    return 0.0f;
}

// Clamping comes first because a value beyond full scale would not fit 16 bits. The range is
// symmetric: -1 becomes -32767, and -32768 is never produced.
std::int16_t ToSample(float value) {
    return static_cast<std::int16_t>(std::lround(std::clamp(value, -1.0f, 1.0f) * 32767.0f));
}

// A xorshift generator: cheap, and repeatable for a given seed.
class Noise {
  public:
    // Zero must be avoided as state, since shifting and xoring zero gives zero for ever.
    explicit Noise(std::uint32_t seed) : state_(seed ? seed : 1u) {}
    float next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        // Maps the 32-bit state to about -1 to 1; a state of 2147483648 gives 0.
        return static_cast<float>(state_) / 2147483648.0f - 1.0f;
    }

  private:
    std::uint32_t state_;
};

}  // namespace

std::vector<std::int16_t> SynthesiseTone(const ToneRecipe& recipe, std::uint32_t noiseSeed) {
    // At least one sample, so the division by count below is defined even for a recipe of zero
    // length.
    const int count = std::max(1, static_cast<int>(recipe.seconds * kSynthSampleRate));
    const int steps = std::max(1, recipe.steps);
    const int perStep = std::max(1, count / steps);
    Noise noise(noiseSeed);
    std::vector<std::int16_t> samples(static_cast<std::size_t>(count));
    float phase = 0.0f;
    for (int i = 0; i < count; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(count);
        // The division may leave samples over, and the cap keeps them in the last step: 10 samples
        // in 3 steps give 3 per step, and sample 9 would otherwise fall into a fourth.
        const int step = std::min(steps - 1, i / perStep);
        const float glide = recipe.startHz + (recipe.endHz - recipe.startHz) * t;
        // With several steps the pitch climbs by ratio and endHz plays no part: 523 Hz at ratio
        // 1.26 gives 523, 659 and 830 Hz. A single step glides instead, so 600 to 300 Hz stands at
        // 450 halfway.
        const float hz =
            steps > 1 ? recipe.startHz * std::pow(recipe.stepRatio, static_cast<float>(step)) : glide;
        // Phase is accumulated rather than computed as pitch times time, so a change of pitch
        // bends the wave without a jump, which would be heard as a click.
        phase += hz / kSynthSampleRate;
        const float seconds = static_cast<float>(i) / kSynthSampleRate;
        // A short ramp from silence hides the abrupt start; the test also avoids dividing by zero
        // when there is no attack.
        const float attack =
            recipe.attackSeconds > 0.0f ? std::min(1.0f, seconds / recipe.attackSeconds) : 1.0f;
        // Squared, so the sound drops quickly and then tails off: halfway through, a quarter of
        // the level is left, and the last sample is close to silence.
        const float decay = (1.0f - t) * (1.0f - t);
        const float tone = Oscillator(recipe.wave, phase);
        // A crossfade, so a noise share between 0 and 1 keeps the sum within full scale: 0.7 means
        // 30% tone and 70% noise.
        const float mixed = tone * (1.0f - recipe.noise) + noise.next() * recipe.noise;
        samples[static_cast<std::size_t>(i)] = ToSample(mixed * attack * decay * kEffectPeak);
    }
    return samples;
}

std::vector<std::int16_t> SynthesiseBackgroundTune() {
    // Two bars of a bright I-V-vi-IV walk at 120 beats a minute, eighth notes over a root bass.
    constexpr std::array<float, 16> kMelody{523.25f, 659.25f, 783.99f, 659.25f, 587.33f, 783.99f,
                                            987.77f, 783.99f, 523.25f, 659.25f, 880.00f, 659.25f,
                                            523.25f, 698.46f, 880.00f, 698.46f};
    constexpr std::array<float, 4> kBass{130.81f, 196.00f, 220.00f, 174.61f};
    constexpr float kEighth = 0.25f;
    // At 120 beats a minute a beat lasts 0.5 s and an eighth 0.25 s, so the 16 notes make a loop
    // of 4 seconds.
    const int perNote = static_cast<int>(kEighth * kSynthSampleRate);
    std::vector<std::int16_t> samples;
    samples.reserve(kMelody.size() * static_cast<std::size_t>(perNote));
    // Both phases carry on from note to note, so the waves stay continuous where the pitch
    // changes.
    float melodyPhase = 0.0f;
    float bassPhase = 0.0f;
    for (std::size_t note = 0; note < kMelody.size(); ++note) {
        // Each bass note lasts four melody notes: notes 0 to 3 take 130.81 Hz, notes 4 to 7 take
        // 196 Hz.
        const float bassHz = kBass[note / 4];
        for (int i = 0; i < perNote; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(perNote);
            melodyPhase += kMelody[note] / kSynthSampleRate;
            bassPhase += bassHz / kSynthSampleRate;
            // Each note swells in and dies away before the next, so the loop point is silent too.
            const float envelope = std::min(1.0f, t * 40.0f) * (1.0f - t);
            // The bass holds its level for most of the note and fades only over the last
            // twentieth, while the melody decays throughout. Both rise over the first fortieth,
            // about 6 ms. Together they stay within 0.25 + 0.2 = 0.45, so ToSample() never has to
            // clip.
            const float value = 0.25f * Oscillator(Wave::Triangle, melodyPhase) * envelope +
                                0.2f * Oscillator(Wave::Sine, bassPhase) * std::min(1.0f, t * 40.0f) *
                                    std::min(1.0f, (1.0f - t) * 20.0f);
            samples.push_back(ToSample(value));
        }
    }
    return samples;
}

ClipSet SynthesiseGameClips() {
    ClipSet clips;
    for (const auto& effect : kEffects) {
        // The id times a constant gives each effect a noise sequence of its own that is the same
        // in every run: 7919 for id 1, 15838 for id 2.
        clips.effects.emplace(
            effect.id, EncodeWav(SynthesiseTone(effect.tone, static_cast<std::uint32_t>(effect.id) * 7919u),
                                 kSynthSampleRate));
    }
    clips.music.emplace(kBackgroundMusic, EncodeWav(SynthesiseBackgroundTune(), kSynthSampleRate));
    return clips;
}

}  // namespace convoy::platform
