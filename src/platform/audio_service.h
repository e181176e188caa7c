#pragma once

#include "platform/audio.h"

namespace convoy::platform {

// The sound output the host lends the game: the speakers in a window, a recorder when headless. The host
// keeps the output alive for as long as its engine runs.
class AudioServiceScope {
  public:
    explicit AudioServiceScope(AudioOutput& output);
    ~AudioServiceScope();
    AudioServiceScope(const AudioServiceScope&) = delete;
    AudioServiceScope& operator=(const AudioServiceScope&) = delete;

  private:
    AudioOutput* previous_;
};

// The installed output, or none when the host gave the game no sound.
AudioOutput* InstalledAudio();

}  // namespace convoy::platform
