#pragma once

#include "core/audio_enums.h"
#include "platform/component.h"

namespace convoy {

// What game code calls to make a sound. Each does nothing when the scene has no sound manager. The
// component argument is the caller and is not used.
class SoundManagerExtension {
  public:
    static void PlayAudioSound(const platform::Component* mono, AudioEnums::SoundId soundId);
    static void PlayAudioMusic(const platform::Component* mono, AudioEnums::MusicId musicId, bool IsLoop,
                               bool IsReset);
    // After the settings panel changed a flag.
    static void SetStateSound(bool IsEnable);
    static void SetStateMusic(bool IsEnable);
};

}  // namespace convoy
