/*
 * Checks how recorded audio plays become names in the play journal. HeardName turns one play into
 * a name, and NoteHeardSounds moves the recorded plays into the journal, whose TakeSounds hands
 * them out.
 */
#include "driver/heard_sounds.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace convoy::driver {
namespace {

using platform::AudioChannel;
using Played = platform::RecordingAudioOutput::Played;

struct NameCase {
    Played played;
    std::string want;
    const char* why;
};

// The channel has to be part of the lookup, since clip 1 is "ExploseGold" as an effect and
// "music:Background" as music. An unknown clip number gives "None" instead of failing.
const NameCase kNames[] = {
    {{AudioChannel::Effects, 2, 0.7f, false, false}, "MergeCompleted", "an effect by its sound name"},
    {{AudioChannel::Effects, 34, 0.7f, false, false}, "FxRocketExplode", "the last sound"},
    {{AudioChannel::Music, 1, 0.0f, true, false}, "music:Background", "music by its music name"},
    {{AudioChannel::Effects, 1, 0.7f, false, false}, "ExploseGold", "effect 1 is not music 1"},
    {{AudioChannel::Effects, 99, 0.7f, false, false}, "None", "a clip the game never names"},
};

TEST(HeardSounds, NamesWhatPlayed) {
    for (const auto& c : kNames) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(HeardName(c.played), c.want);
    }
}

TEST(HeardSounds, MovesWhatWasHeardIntoTheJournalInOrder) {
    platform::RecordingAudioOutput speakers;
    PlayJournal journal;
    speakers.playMusic(1, true);
    speakers.playEffect(30, 1.0f);
    speakers.setMuted(AudioChannel::Effects, true);
    speakers.playEffect(28, 1.0f);  // muted: never heard
    speakers.setMuted(AudioChannel::Effects, false);
    speakers.playEffect(28, 1.0f);

    NoteHeardSounds(speakers, journal);
    // Effect 28 was played twice, once while muted, so its name appears once. Taking the names
    // also empties the journal, which the second round below relies on.
    EXPECT_EQ(journal.TakeSounds(), (std::vector<std::string>{"music:Background", "Shoot", "FxHitEnemy"}));
    EXPECT_TRUE(speakers.played().empty());

    NoteHeardSounds(speakers, journal);
    EXPECT_TRUE(journal.TakeSounds().empty()) << "each play is reported once";
}

}  // namespace
}  // namespace convoy::driver
