/*
 * Keeps the channel levels and, for the headless output, a list of accepted play requests. Unknown
 * clips are dropped first; the loudness is then fixed at the call, so later volume or mute changes
 * leave earlier entries alone.
 */
#include "platform/audio.h"

#include <algorithm>

namespace convoy::platform {

void ChannelLevels::setVolume(AudioChannel channel, float volume) {
    at(channel).volume = std::clamp(volume, 0.0f, 1.0f);
}

float ChannelLevels::audible(AudioChannel channel) const { return muted(channel) ? 0.0f : volume(channel); }

RecordingAudioOutput::RecordingAudioOutput(std::vector<ClipId> effects, std::vector<ClipId> music)
    : knowsAll_(false), effects_(std::move(effects)), music_(std::move(music)) {}

bool RecordingAudioOutput::hasEffect(ClipId clip) const {
    // Even when every clip is accepted, ids must be positive: 0 means no music.
    return knowsAll_ ? clip > 0 : std::ranges::find(effects_, clip) != effects_.end();
}

bool RecordingAudioOutput::hasMusic(ClipId clip) const {
    return knowsAll_ ? clip > 0 : std::ranges::find(music_, clip) != music_.end();
}

void RecordingAudioOutput::playEffect(ClipId clip, float volume) {
    if (!hasEffect(clip)) return;
    // Volume 0.5 on a channel at 0.8 gives 0.4; a muted channel gives 0, and the effect is still
    // recorded.
    const float loudness = std::clamp(volume, 0.0f, 1.0f) * levels_.audible(AudioChannel::Effects);
    played_.push_back({AudioChannel::Effects, clip, loudness, false, levels_.muted(AudioChannel::Effects)});
}

void RecordingAudioOutput::playMusic(ClipId clip, bool loop) {
    if (!hasMusic(clip)) return;
    currentMusic_ = clip;
    played_.push_back({AudioChannel::Music, clip, levels_.audible(AudioChannel::Music), loop,
                       levels_.muted(AudioChannel::Music)});
}

}  // namespace convoy::platform
