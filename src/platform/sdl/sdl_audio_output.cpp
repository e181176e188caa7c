/*
 * Plays clips through SDL_mixer. The constructor opens the device and decodes or opens each clip,
 * keeping a null entry for one that could not be loaded, so clip lookups answer the same with or
 * without sound. Volumes and mutes live in levels_, and applyLevels pushes them to the mixer after
 * each change. An effect's final loudness is its own requested volume times the channel level,
 * which is why requested_ is kept per mixer channel.
 */
#include "platform/sdl/sdl_audio_output.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/log.h"

namespace convoy::platform::sdl {
namespace {

constexpr int kMixerChannels = 24;

// Maps 0 to 1 onto the mixer's 0 to 128, clamping first: 0.5 gives 64, and 1.7 gives 128.
int MixerVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

// The bytes are not copied, so they must outlive the reader.
SDL_RWops* ReadFrom(const std::vector<std::uint8_t>& bytes) {
    return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}

}  // namespace

SdlAudioOutput::SdlAudioOutput(const ClipSet& clips) {
    audioStarted_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    open_ = audioStarted_ && Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) == 0;
    if (!open_) {
        LogWarning(std::string("audio: no output device (") + SDL_GetError() + "); running silent");
    } else {
        Mix_AllocateChannels(kMixerChannels);
        requested_.assign(kMixerChannels, 1.0f);
    }
    for (const auto& [id, bytes] : clips.effects) {
        Mix_Chunk* chunk = open_ ? Mix_LoadWAV_RW(ReadFrom(bytes), 1) : nullptr;
        if (open_ && !chunk)
            LogWarning("audio: effect " + std::to_string(id) + " unreadable: " + Mix_GetError());
        effects_.emplace(id, chunk);
    }
    for (const auto& [id, bytes] : clips.music) {
        MusicClip& clip = music_[id];
        // The copy comes before the load because the music reads from it while playing; map
        // entries do not move, so it stays put.
        clip.bytes = bytes;
        clip.music = open_ ? Mix_LoadMUS_RW(ReadFrom(clip.bytes), 1) : nullptr;
        if (open_ && !clip.music)
            LogWarning("audio: music " + std::to_string(id) + " unreadable: " + Mix_GetError());
    }
}

// Playback stops first, then clips are freed while the mixer is still open, and the audio
// subsystem goes last. The music bytes outlive this body, as members are destroyed after it.
SdlAudioOutput::~SdlAudioOutput() {
    if (open_) {
        Mix_HaltChannel(-1);
        Mix_HaltMusic();
    }
    for (auto& [id, chunk] : effects_) {
        if (chunk) Mix_FreeChunk(chunk);
    }
    for (auto& [id, clip] : music_) {
        if (clip.music) Mix_FreeMusic(clip.music);
    }
    if (open_) Mix_CloseAudio();
    if (audioStarted_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioOutput::playEffect(ClipId clip, float volume) {
    const auto found = effects_.find(clip);
    if (found == effects_.end() || !found->second || levels_.muted(AudioChannel::Effects)) return;
    // Channel -1 picks a free one, and 0 repeats means the effect plays once.
    const int channel = Mix_PlayChannel(-1, found->second, 0);
    if (channel < 0 || channel >= static_cast<int>(requested_.size())) return;  // every channel busy: drop it
    // Remembered so a later level change can rescale an effect already playing. The mixer channel
    // still has its previous effect's volume, so it is set each time.
    requested_[static_cast<std::size_t>(channel)] = std::clamp(volume, 0.0f, 1.0f);
    Mix_Volume(channel, MixerVolume(requested_[static_cast<std::size_t>(channel)] *
                                    levels_.audible(AudioChannel::Effects)));
}

void SdlAudioOutput::playMusic(ClipId clip, bool loop) {
    const auto found = music_.find(clip);
    if (found == music_.end()) return;
    // Recorded before the check for loaded music, so a silent run still reports the current clip.
    currentMusic_ = clip;
    if (!found->second.music) return;
    applyLevels(AudioChannel::Music);
    // Here -1 loops without end and 1 plays once.
    Mix_PlayMusic(found->second.music, loop ? -1 : 1);
}

void SdlAudioOutput::stopMusic() {
    currentMusic_ = 0;
    if (open_) Mix_HaltMusic();
}

void SdlAudioOutput::setVolume(AudioChannel channel, float volume) {
    levels_.setVolume(channel, volume);
    applyLevels(channel);
}

void SdlAudioOutput::setMuted(AudioChannel channel, bool muted) {
    levels_.setMuted(channel, muted);
    applyLevels(channel);
}

void SdlAudioOutput::applyLevels(AudioChannel channel) {
    if (!open_) return;
    const float audible = levels_.audible(channel);
    if (channel == AudioChannel::Music) {
        Mix_VolumeMusic(MixerVolume(audible));
        return;
    }
    // With a requested 0.5 and a level of 0.5, the channel gets 0.25, which is 32 of 128.
    for (std::size_t i = 0; i < requested_.size(); ++i) {
        Mix_Volume(static_cast<int>(i), MixerVolume(requested_[i] * audible));
    }
}

}  // namespace convoy::platform::sdl
