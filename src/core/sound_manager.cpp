#include "core/sound_manager.h"

#include <algorithm>

#include "core/contains.h"
#include "platform/audio_service.h"
#include "platform/log.h"
#include "platform/services.h"

namespace convoy {

namespace {

template <class Id>
void AddClip(std::unordered_map<Id, std::vector<platform::ClipId>>& clips, Id id, platform::ClipId clip) {
    clips[id].push_back(clip);
}

template <class Id>
void DropClip(std::unordered_map<Id, std::vector<platform::ClipId>>& clips, Id id, platform::ClipId clip) {
    const auto found = clips.find(id);
    if (found == clips.end()) return;
    std::vector<platform::ClipId>& list = found->second;
    if (const auto at = std::ranges::find(list, clip); at != list.end()) list.erase(at);
    if (list.empty()) clips.erase(found);
}

// None (0) when the identifier has no clip.
template <class Id>
platform::ClipId PickClip(const std::unordered_map<Id, std::vector<platform::ClipId>>& clips, Id id) {
    const auto found = clips.find(id);
    if (found == clips.end() || found->second.empty()) return 0;
    const std::vector<platform::ClipId>& list = found->second;
    // A lone clip needs no draw: sounds then leave the game's dice, and so the board and the waves, alone.
    if (list.size() == 1) return list.front();
    return list[static_cast<std::size_t>(platform::Dice().range(0, static_cast<int>(list.size())))];
}

}  // namespace

void SoundManager::awake() {
    Singleton::awake();
    if (Instance() == this) HasChannels();
}

bool SoundManager::HasChannels() {
    if (musicAudioSource_) return true;
    if (Instance() != this) return false;
    platform::AudioOutput& output = Output();
    musicAudioSource_.emplace(output, platform::AudioChannel::Music, sceneObject());
    soundAudioSource_.emplace(output, platform::AudioChannel::Effects, sceneObject());
    // A switched-off channel goes quiet at once: a fade from full volume would let the first half second of
    // sounds through to a player who turned them off.
    if (Contains::IsSoundOn()) {
        EnableSound(true);
    } else {
        DisableSound(false);
    }
    if (Contains::IsMusicOn()) {
        EnableMusic(true);
    } else {
        DisableMusic(false);
    }
    return true;
}

void SoundManager::onDestroy() {
    // The channels live on this object: the music ends with it, and a game started later begins in silence.
    if (musicAudioSource_) musicAudioSource_->output().stopMusic();
    Singleton::onDestroy();
}

void SoundManager::onApplicationPause(bool paused) {
    // Only the instance has channels; a duplicate on its way out has nothing to silence.
    if (musicAudioSource_) PauseStateSound(paused);
}

platform::AudioOutput& SoundManager::Output() {
    if (platform::AudioOutput* lent = platform::InstalledAudio()) return *lent;
    platform::LogWarning("SoundManager: the host gave no audio output; playing silently");
    silentOutput_ = std::make_unique<platform::RecordingAudioOutput>();
    return *silentOutput_;
}

void SoundManager::RegisterSound(AudioEnums::SoundId soundId, platform::ClipId clip) {
    AddClip(soundDictionary_, soundId, clip);
}
void SoundManager::RemoveSound(AudioEnums::SoundId soundId, platform::ClipId clip) {
    DropClip(soundDictionary_, soundId, clip);
}
void SoundManager::RegisterMusic(AudioEnums::MusicId musicId, platform::ClipId clip) {
    AddClip(musicDictionary_, musicId, clip);
}
void SoundManager::RemoveMusic(AudioEnums::MusicId musicId, platform::ClipId clip) {
    DropClip(musicDictionary_, musicId, clip);
}

void SoundManager::PlaySound(AudioEnums::SoundId soundId) {
    if (!HasChannels()) return;
    const platform::ClipId clip = PickClip(soundDictionary_, soundId);
    if (clip != 0) soundAudioSource_->output().playEffect(clip, 1.0f);
}

void SoundManager::PlayMusic(AudioEnums::MusicId musicId, bool IsLoop, bool IsReset) {
    if (!HasChannels()) return;
    SoundChannel& music = *musicAudioSource_;
    music.FinishFades();
    const platform::ClipId clip = PickClip(musicDictionary_, musicId);
    if (clip == 0) return;
    const platform::ClipId current = music.output().currentMusic();
    if (current != 0 && !IsReset && clip == current) return;
    music.FadeTo(0.0f, kFadeSeconds, false).onComplete([&music, clip, IsLoop] {
        music.output().playMusic(clip, IsLoop);
        music.FadeTo(kMusicVolume, kFadeSeconds, false);
    });
}

void SoundManager::StopMusic() {
    if (!HasChannels()) return;
    SoundChannel& music = *musicAudioSource_;
    music.FinishFades();
    music.FadeTo(0.0f, kFadeSeconds, false).onComplete([&music] { music.output().stopMusic(); });
}

void SoundManager::Enable(SoundChannel& channel, float fullVolume, bool IsUseAnimation) {
    // Finished before unmuting: a fade-out still running would otherwise mute the channel again as it ends.
    channel.FinishFades();
    channel.setMuted(false);
    if (IsUseAnimation) {
        channel.FadeTo(fullVolume, kFadeSeconds, true);
    } else {
        channel.setVolume(fullVolume);
    }
}

void SoundManager::Disable(SoundChannel& channel, bool IsUseAnimation) {
    // Finishing a music switch sets its clip and its full volume; a channel going quiet keeps the lower of
    // the two, so the new tune does not blare out as the game goes to the background.
    const float quieter = channel.volume();
    channel.FinishFades();
    channel.setVolume(std::min(quieter, channel.volume()));
    if (IsUseAnimation) {
        channel.FadeTo(0.0f, kFadeSeconds, true).onComplete([&channel] { channel.setMuted(true); });
    } else {
        channel.setMuted(true);
        channel.setVolume(0.0f);
    }
}

void SoundManager::EnableSound(bool IsUseAnimation) {
    if (HasChannels()) Enable(*soundAudioSource_, kSoundVolume, IsUseAnimation);
}
void SoundManager::DisableSound(bool IsUseAnimation) {
    if (HasChannels()) Disable(*soundAudioSource_, IsUseAnimation);
}
void SoundManager::EnableMusic(bool IsUseAnimation) {
    if (HasChannels()) Enable(*musicAudioSource_, kMusicVolume, IsUseAnimation);
}
void SoundManager::DisableMusic(bool IsUseAnimation) {
    if (HasChannels()) Disable(*musicAudioSource_, IsUseAnimation);
}

void SoundManager::SetStateSound(bool isEnable) {
    if (!HasChannels()) return;
    if (isEnable) {
        EnableSound(true);
    } else {
        DisableSound(true);
    }
}

void SoundManager::SetStateMusic(bool isEnable) {
    if (!HasChannels()) return;
    if (isEnable) {
        EnableMusic(true);
    } else {
        DisableMusic(true);
    }
}

void SoundManager::PauseStateSound(bool pauseStatus) {
    if (!HasChannels()) return;
    if (pauseStatus) {
        DisableMusic(true);
        DisableSound(true);
    } else {
        SetStateMusic(Contains::IsMusicOn());
        SetStateSound(Contains::IsSoundOn());
    }
}

}  // namespace convoy
