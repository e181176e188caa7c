#pragma once

#include "platform/engine.h"

namespace convoy {

// Puts the sound into the game scene: the sound manager, kept across scene changes so the music plays on,
// and the register that hands it every effect and the background tune while the scene lasts. Each clip is
// numbered as the identifier it sounds for.
void AddSound(platform::Engine& engine);

}  // namespace convoy
