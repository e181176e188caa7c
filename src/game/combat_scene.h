#pragma once

#include "platform/engine.h"

namespace convoy {

// Puts the fight's managers into the game scene: the bullet tick, the camera with its shake and the
// idle-earning routines.
void AddCombat(platform::Engine& engine);

}  // namespace convoy
