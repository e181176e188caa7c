#pragma once

#include <vector>

#include "core/sound_properties.h"
#include "platform/component.h"

namespace convoy {

// Hands its clips to the sound manager while it is enabled; with IsAutomaticClear it takes them back when
// it is disabled, so a screen's sounds go with the screen.
class SoundRegister : public platform::ComponentOf<SoundRegister> {
  public:
    SoundRegister(std::vector<SoundProperties> sounds, std::vector<MusicProperties> music,
                  bool automaticClear)
        : soundItems(std::move(sounds)), musicItems(std::move(music)), IsAutomaticClear(automaticClear) {}

    std::vector<SoundProperties> soundItems;
    std::vector<MusicProperties> musicItems;
    bool IsAutomaticClear;

  protected:
    void onEnable() override;
    void onDisable() override;
};

}  // namespace convoy
