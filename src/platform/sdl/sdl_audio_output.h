#pragma once

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <cstdint>
#include <map>
#include <vector>

#include "platform/audio.h"
#include "platform/sound/synth_clips.h"

namespace convoy::platform::sdl {

// Effects on the mixer's channels, music on its music channel. Without an audio device it runs silent:
// it still knows its clips and keeps volumes, mutes and the current music, so the game cannot tell.
class SdlAudioOutput final : public AudioOutput {
  public:
    explicit SdlAudioOutput(const ClipSet& clips = SynthesiseGameClips());
    ~SdlAudioOutput() override;
    SdlAudioOutput(const SdlAudioOutput&) = delete;
    SdlAudioOutput& operator=(const SdlAudioOutput&) = delete;

    bool silent() const { return !open_; }

    bool hasEffect(ClipId clip) const override { return effects_.contains(clip); }
    bool hasMusic(ClipId clip) const override { return music_.contains(clip); }
    void playEffect(ClipId clip, float volume) override;
    void playMusic(ClipId clip, bool loop) override;
    void stopMusic() override;
    ClipId currentMusic() const override { return currentMusic_; }
    void setVolume(AudioChannel channel, float volume) override;
    float volume(AudioChannel channel) const override { return levels_.volume(channel); }
    void setMuted(AudioChannel channel, bool muted) override;
    bool muted(AudioChannel channel) const override { return levels_.muted(channel); }

  private:
    struct MusicClip {
        std::vector<std::uint8_t> bytes;  // the mixer streams music from these while it plays
        Mix_Music* music = nullptr;
    };

    void applyLevels(AudioChannel channel);

    bool open_ = false;
    bool audioStarted_ = false;
    std::map<ClipId, Mix_Chunk*> effects_;
    std::map<ClipId, MusicClip> music_;
    std::vector<float> requested_;  // per mixer channel, the volume its current effect asked for
    ChannelLevels levels_;
    ClipId currentMusic_ = 0;
};

}  // namespace convoy::platform::sdl
