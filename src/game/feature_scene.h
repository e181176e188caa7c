#pragma once

#include "features/feature_tables.h"
#include "platform/engine.h"

namespace convoy {

// The offline earnings, the speed-up, more-cash and time-jump boosts with their panels, the settings and
// currency panels, the countdowns on the HUD's boost buttons and the HUD's doors to the panels. After the
// HUD and the application manager.
void AddProgressionFeatures(platform::Engine& engine, const FeatureTables& tables);

}  // namespace convoy
