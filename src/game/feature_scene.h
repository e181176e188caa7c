#pragma once

#include "features/feature_tables.h"
#include "platform/engine.h"

namespace convoy {

// The offline earnings, the speed-up, more-cash and time-jump boosts with their panels, the settings and
// currency panels, the countdowns on the HUD's boost buttons and the HUD's doors to the panels. After the
// HUD and the application manager.
void AddProgressionFeatures(platform::Engine& engine, const FeatureTables& tables);
// The bonus balloon that flies over the board. The interface draws in the order its roots are made, so it
// comes before every panel (the new-vehicle panel, the shop, the boosts) and they open over it.
void AddBonusBalloon(platform::Engine& engine, const FeatureTables& tables);

}  // namespace convoy
