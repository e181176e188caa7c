#pragma once

#include "core/audio_enums.h"
#include "platform/audio.h"

namespace convoy {

// A clip a sound register hands to the sound manager, under the effect it sounds for.
struct SoundProperties {
    AudioEnums::SoundId soundId = AudioEnums::SoundId::None;
    platform::ClipId audioClip = 0;
};

// A clip a sound register hands to the sound manager, under the music it plays for.
struct MusicProperties {
    AudioEnums::MusicId musicId = AudioEnums::MusicId::None;
    platform::ClipId audioClip = 0;
};

}  // namespace convoy
