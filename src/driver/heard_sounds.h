#pragma once

#include <string>

#include "core/play_journal.h"
#include "platform/audio.h"

namespace convoy::driver {

// How a dump names what played: an effect by its sound name ("MergeCompleted"), music as "music:" and its
// music name ("music:Background"). Clips are numbered as the game's identifiers.
std::string HeardName(const platform::RecordingAudioOutput::Played& played);

// Moves what the speakers started since the last call into the journal, in order. A play on a muted
// channel was never heard and is left out.
void NoteHeardSounds(platform::RecordingAudioOutput& speakers, PlayJournal& journal);

}  // namespace convoy::driver
