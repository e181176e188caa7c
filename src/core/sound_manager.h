#pragma once

#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "core/audio_enums.h"
#include "core/singleton.h"
#include "core/sound_channel.h"
#include "platform/application_events.h"

namespace convoy {

// Plays effects and music by identifier on two channels, one for each, and follows the sound and music
// settings flags and the application's pause state. Clips come from sound registers.
class SoundManager : public Singleton<SoundManager>, public platform::ApplicationPauseListener {
  public:
    static constexpr float kSoundVolume = 0.7f;
    static constexpr float kMusicVolume = 1.0f;
    static constexpr float kFadeSeconds = 0.5f;

    void RegisterSound(AudioEnums::SoundId soundId, platform::ClipId clip);
    void RemoveSound(AudioEnums::SoundId soundId, platform::ClipId clip);
    void RegisterMusic(AudioEnums::MusicId musicId, platform::ClipId clip);
    void RemoveMusic(AudioEnums::MusicId musicId, platform::ClipId clip);

    // One of the identifier's clips, picked at random, over whatever is already sounding.
    void PlaySound(AudioEnums::SoundId soundId);
    // Fades the current music out and the picked clip in; keeps the music playing when it is already the
    // picked clip and IsReset is false.
    void PlayMusic(AudioEnums::MusicId musicId, bool IsLoop, bool IsReset);
    void StopMusic();

    // These four fade in real time, so they also finish while the game is paused.
    void EnableSound(bool IsUseAnimation);
    void DisableSound(bool IsUseAnimation);
    void EnableMusic(bool IsUseAnimation);
    void DisableMusic(bool IsUseAnimation);
    void SetStateSound(bool isEnable);
    void SetStateMusic(bool isEnable);
    // Silences both channels while paused; on resume each comes back only if its settings flag is on.
    void PauseStateSound(bool pauseStatus);

  protected:
    void awake() override;
    void onDestroy() override;
    void onApplicationPause(bool paused) override;

  private:
    using SoundLists = std::unordered_map<AudioEnums::SoundId, std::vector<platform::ClipId>>;
    using MusicLists = std::unordered_map<AudioEnums::MusicId, std::vector<platform::ClipId>>;

    void Enable(SoundChannel& channel, float fullVolume, bool IsUseAnimation);
    void Disable(SoundChannel& channel, bool IsUseAnimation);
    platform::AudioOutput& Output();
    // Makes the two channels the first time anything needs them, waking or not: a sound asked of the
    // manager before its awake plays instead of meeting no channel. False for a duplicate, which has none.
    bool HasChannels();

    std::optional<SoundChannel> musicAudioSource_;
    std::optional<SoundChannel> soundAudioSource_;
    SoundLists soundDictionary_;
    MusicLists musicDictionary_;
    // Stands in when the host lends no output, so the game plays on in silence.
    std::unique_ptr<platform::AudioOutput> silentOutput_;
};

}  // namespace convoy
