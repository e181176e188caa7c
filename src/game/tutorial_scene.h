#pragma once

#include <cstdint>

#include "platform/engine.h"

namespace convoy {

// The tutorial: its overlay over every screen made so far, and its manager, which reaches the speed-up
// panel and the shop through the scene's managers. After the HUD and the progression features.
void AddTutorial(platform::Engine& engine, std::uint64_t hintSeed);

}  // namespace convoy
