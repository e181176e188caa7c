/*
 * Walks both clip lists into the sound manager on enable and, with IsAutomaticClear set, walks
 * them again on disable to remove the same pairs of id and clip.
 */
#include "core/sound_register.h"

#include "core/sound_manager.h"

namespace convoy {

void SoundRegister::onEnable() {
    SoundManager* manager = SoundManager::InstanceAwake();
    if (manager == nullptr) return;
    for (const SoundProperties& item : soundItems) manager->RegisterSound(item.soundId, item.audioClip);
    for (const MusicProperties& item : musicItems) manager->RegisterMusic(item.musicId, item.audioClip);
}

void SoundRegister::onDisable() {
    if (!IsAutomaticClear) return;
    // Looked up afresh, since the manager found in onEnable may be gone by now.
    SoundManager* manager = SoundManager::InstanceAwake();
    if (manager == nullptr) return;
    for (const SoundProperties& item : soundItems) manager->RemoveSound(item.soundId, item.audioClip);
    for (const MusicProperties& item : musicItems) manager->RemoveMusic(item.musicId, item.audioClip);
}

}  // namespace convoy
