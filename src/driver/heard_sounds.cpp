/*
 * Names played clips and empties the speakers' list into the journal, reading the clip number as a
 * music or a sound identifier according to its channel.
 */
#include "driver/heard_sounds.h"

#include "core/audio_enums.h"

namespace convoy::driver {

std::string HeardName(const platform::RecordingAudioOutput::Played& played) {
    if (played.channel == platform::AudioChannel::Music) {
        return "music:" + std::string(AudioEnums::GetKey(static_cast<AudioEnums::MusicId>(played.clip)));
    }
    return std::string(AudioEnums::GetKey(static_cast<AudioEnums::SoundId>(played.clip)));
}

void NoteHeardSounds(platform::RecordingAudioOutput& speakers, PlayJournal& journal) {
    for (const auto& played : speakers.played()) {
        if (!played.muted) journal.NoteSound(HeardName(played));
    }
    // Clears muted plays too, so a later call does not meet them again.
    speakers.clearPlayed();
}

}  // namespace convoy::driver
