#pragma once

#include <vector>

#include "platform/audio.h"
#include "platform/scene_object.h"
#include "platform/tween.h"

namespace convoy {

// One of the sound manager's two channels on the audio output, with the volume fades running on it.
// Fades belong to the owner object and stop with it.
class SoundChannel {
  public:
    SoundChannel(platform::AudioOutput& output, platform::AudioChannel channel, platform::SceneObject& owner)
        : output_(&output), channel_(channel), owner_(&owner) {}

    platform::AudioOutput& output() const { return *output_; }

    float volume() const { return output_->volume(channel_); }
    void setVolume(float volume) { output_->setVolume(channel_, volume); }
    bool muted() const { return output_->muted(channel_); }
    void setMuted(bool muted) { output_->setMuted(channel_, muted); }

    // Shape the returned tween further (a completion step) right away.
    platform::Tween FadeTo(float volume, float seconds, bool unscaled);
    // Jumps every running fade to its end, completion steps included; fades those steps start are
    // finished too, so nothing is left moving the volume.
    void FinishFades();

  private:
    platform::AudioOutput* output_;
    platform::AudioChannel channel_;
    platform::SceneObject* owner_;
    std::vector<platform::Tween> fades_;
};

}  // namespace convoy
