#include "core/sound_scene.h"

#include <vector>

#include "core/sound_manager.h"
#include "core/sound_register.h"

namespace convoy {
namespace {

using Sound = AudioEnums::SoundId;
using Music = AudioEnums::MusicId;

std::vector<SoundProperties> EveryEffect() {
    std::vector<SoundProperties> effects;
    for (auto value = static_cast<int>(Sound::ExploseGold); value <= static_cast<int>(Sound::FxRocketExplode);
         ++value) {
        effects.push_back({static_cast<Sound>(value), value});
    }
    return effects;
}

}  // namespace

void AddSound(platform::Engine& engine) {
    engine.createObject("SoundManager").addComponent<SoundManager>()._IsPersistent = true;
    // Clearing: a reloaded scene brings its own register, which would otherwise hand every clip over twice.
    engine.createObject("SoundRegister")
        .addComponent<SoundRegister>(
            EveryEffect(),
            std::vector<MusicProperties>{{Music::Background, static_cast<int>(Music::Background)}}, true);
}

}  // namespace convoy
