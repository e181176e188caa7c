#pragma once

#include <vector>

namespace convoy::platform {

// Clips are numbered by the sound manager's own identifiers: effects by sound id, music by music id.
// The two numberings are separate, so effect 1 and music 1 are different clips.
using ClipId = int;

enum class AudioChannel { Effects, Music };

class AudioOutput {
  public:
    virtual ~AudioOutput() = default;

    virtual bool hasEffect(ClipId clip) const = 0;
    virtual bool hasMusic(ClipId clip) const = 0;

    // Plays once, over whatever effects are already sounding. `volume` (0..1) scales the channel volume.
    virtual void playEffect(ClipId clip, float volume) = 0;
    // Replaces the music; a muted music channel still changes its clip, silently.
    virtual void playMusic(ClipId clip, bool loop) = 0;
    virtual void stopMusic() = 0;
    // The music clip set on the channel, 0 when none.
    virtual ClipId currentMusic() const = 0;

    virtual void setVolume(AudioChannel channel, float volume) = 0;
    virtual float volume(AudioChannel channel) const = 0;
    virtual void setMuted(AudioChannel channel, bool muted) = 0;
    virtual bool muted(AudioChannel channel) const = 0;
};

// The per-channel volume and mute switch every output keeps the same way.
class ChannelLevels {
  public:
    void setVolume(AudioChannel channel, float volume);
    float volume(AudioChannel channel) const { return at(channel).volume; }
    void setMuted(AudioChannel channel, bool muted) { at(channel).muted = muted; }
    bool muted(AudioChannel channel) const { return at(channel).muted; }
    // What the listener hears from the channel: 0 when muted.
    float audible(AudioChannel channel) const;

  private:
    struct Level {
        float volume = 1.0f;
        bool muted = false;
    };
    Level& at(AudioChannel channel) { return levels_[static_cast<int>(channel)]; }
    const Level& at(AudioChannel channel) const { return levels_[static_cast<int>(channel)]; }
    Level levels_[2];
};

// Headless output: remembers every request so tests and the scenario driver can say what sounded.
class RecordingAudioOutput final : public AudioOutput {
  public:
    struct Played {
        AudioChannel channel = AudioChannel::Effects;
        ClipId clip = 0;
        float loudness = 0.0f;  // requested volume × channel volume, 0 while muted
        bool loop = false;
        // The channel was muted as it started: the listener heard nothing of it. Music also starts at the
        // bottom of its fade-in, at loudness 0, and is heard all the same.
        bool muted = false;

        friend bool operator==(const Played&, const Played&) = default;
    };

    // Every clip id is accepted unless a set of known clips is given.
    RecordingAudioOutput() = default;
    RecordingAudioOutput(std::vector<ClipId> effects, std::vector<ClipId> music);

    bool hasEffect(ClipId clip) const override;
    bool hasMusic(ClipId clip) const override;
    void playEffect(ClipId clip, float volume) override;
    void playMusic(ClipId clip, bool loop) override;
    void stopMusic() override { currentMusic_ = 0; }
    ClipId currentMusic() const override { return currentMusic_; }
    void setVolume(AudioChannel channel, float volume) override { levels_.setVolume(channel, volume); }
    float volume(AudioChannel channel) const override { return levels_.volume(channel); }
    void setMuted(AudioChannel channel, bool muted) override { levels_.setMuted(channel, muted); }
    bool muted(AudioChannel channel) const override { return levels_.muted(channel); }

    const std::vector<Played>& played() const { return played_; }
    void clearPlayed() { played_.clear(); }

  private:
    bool knowsAll_ = true;
    std::vector<ClipId> effects_;
    std::vector<ClipId> music_;
    ChannelLevels levels_;
    ClipId currentMusic_ = 0;
    std::vector<Played> played_;
};

}  // namespace convoy::platform
