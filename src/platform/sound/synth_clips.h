#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "platform/audio.h"

namespace convoy::platform {

enum class Wave { Sine, Square, Triangle };

// A short synthesised sound: a tone gliding from startHz to endHz, stepped into `steps` notes (each
// `stepRatio` above the last) for chimes, mixed with noise for bangs, under an attack/decay envelope.
struct ToneRecipe {
    float startHz = 440.0f;
    float endHz = 440.0f;
    float seconds = 0.1f;
    float noise = 0.0f;  // 0 pure tone .. 1 pure noise
    Wave wave = Wave::Sine;
    int steps = 1;
    float stepRatio = 1.0f;
    float attackSeconds = 0.005f;
};

inline constexpr int kSynthSampleRate = 22050;

std::vector<std::int16_t> SynthesiseTone(const ToneRecipe& recipe, std::uint32_t noiseSeed);
// The looping background tune, a few bars long and seamless at the loop point.
std::vector<std::int16_t> SynthesiseBackgroundTune();

// WAV bytes for every effect the game names (sound ids 1..34) and for the background music (music id 1).
struct ClipSet {
    std::map<ClipId, std::vector<std::uint8_t>> effects;
    std::map<ClipId, std::vector<std::uint8_t>> music;
};
ClipSet SynthesiseGameClips();

inline constexpr ClipId kBackgroundMusic = 1;

}  // namespace convoy::platform
