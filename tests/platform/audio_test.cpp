/*
 * Checks the audio output that keeps a list of what was played. Each entry holds the channel, the
 * clip, the resulting loudness, whether it loops and whether the channel was muted. Volume and
 * mute are applied when a clip starts, so the order of the calls decides what each entry says.
 */
#include "platform/audio.h"

#include <gtest/gtest.h>

namespace convoy::platform {
namespace {

using Played = RecordingAudioOutput::Played;

// Loudness is the channel's volume times the clip's own, so clip 9 gets 0.5 * 0.5 = 0.25. A muted
// clip is still listed, at 0, and the oversized 3.0 and 2.0 end at 1.0.
TEST(RecordingAudioOutput, RecordsEffectsAtTheirLoudness) {
    RecordingAudioOutput audio;
    audio.playEffect(6, 1.0f);
    audio.setVolume(AudioChannel::Effects, 0.5f);
    audio.playEffect(9, 0.5f);
    audio.setMuted(AudioChannel::Effects, true);
    audio.playEffect(28, 1.0f);
    audio.setMuted(AudioChannel::Effects, false);
    audio.setVolume(AudioChannel::Effects, 3.0f);
    audio.playEffect(30, 2.0f);
    EXPECT_EQ(audio.played(), (std::vector<Played>{{AudioChannel::Effects, 6, 1.0f, false, false},
                                                   {AudioChannel::Effects, 9, 0.25f, false, false},
                                                   {AudioChannel::Effects, 28, 0.0f, false, true},
                                                   {AudioChannel::Effects, 30, 1.0f, false, false}}));
}

TEST(RecordingAudioOutput, MutedMusicStillChangesItsClip) {
    RecordingAudioOutput audio;
    audio.setMuted(AudioChannel::Music, true);
    audio.playMusic(1, true);
    EXPECT_EQ(audio.currentMusic(), 1);
    EXPECT_TRUE(audio.muted(AudioChannel::Music));
    EXPECT_FALSE(audio.muted(AudioChannel::Effects));
    // Stopping resets the current clip to 0 but adds no entry to the list.
    audio.stopMusic();
    EXPECT_EQ(audio.currentMusic(), 0);
    EXPECT_EQ(audio.played(), (std::vector<Played>{{AudioChannel::Music, 1, 0.0f, true, true}}));
}

TEST(RecordingAudioOutput, IgnoresClipsItDoesNotHave) {
    // The first list holds the effects and the second the music, so the same number can be known
    // on one channel and not on the other.
    RecordingAudioOutput audio({2, 3}, {1});
    EXPECT_TRUE(audio.hasEffect(2));
    EXPECT_FALSE(audio.hasEffect(1));
    EXPECT_FALSE(audio.hasMusic(2));
    audio.playEffect(1, 1.0f);
    audio.playMusic(2, false);
    EXPECT_TRUE(audio.played().empty());
    EXPECT_EQ(audio.currentMusic(), 0);

    RecordingAudioOutput open;
    EXPECT_TRUE(open.hasEffect(34));
    EXPECT_FALSE(open.hasEffect(0)) << "0 names no sound";
}

}  // namespace
}  // namespace convoy::platform
