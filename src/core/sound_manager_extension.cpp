/*
 * Passes each call on to the SoundManager that InstanceAwake finds at that moment. Nothing is
 * cached between calls, so a manager that appears or goes away later is noticed by the next call,
 * and a sound asked for without one is dropped, not queued.
 */
#include "core/sound_manager_extension.h"

#include "core/sound_manager.h"

namespace convoy {

void SoundManagerExtension::PlayAudioSound(const platform::Component* /*mono*/, AudioEnums::SoundId soundId) {
    if (SoundManager* manager = SoundManager::InstanceAwake()) manager->PlaySound(soundId);
}

void SoundManagerExtension::PlayAudioMusic(const platform::Component* /*mono*/, AudioEnums::MusicId musicId,
                                           bool IsLoop, bool IsReset) {
    if (SoundManager* manager = SoundManager::InstanceAwake()) manager->PlayMusic(musicId, IsLoop, IsReset);
}

void SoundManagerExtension::SetStateSound(bool IsEnable) {
    if (SoundManager* manager = SoundManager::InstanceAwake()) manager->SetStateSound(IsEnable);
}

void SoundManagerExtension::SetStateMusic(bool IsEnable) {
    if (SoundManager* manager = SoundManager::InstanceAwake()) manager->SetStateMusic(IsEnable);
}

}  // namespace convoy
