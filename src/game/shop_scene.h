#pragma once

#include "economy/equipment_group_data.h"
#include "platform/engine.h"

namespace convoy {

class ShopManager;
class UIGameManager;

// The shop panel: the item face and the equipment face with one row per ability of `equipment` that
// changes something in the game. Hidden until the HUD opens it.
ShopManager& AddShop(platform::Engine& engine, const EquipmentGroupData& equipment);
// The HUD's shop button opens the item face, its equipment button the equipment face; each turns off
// its badge.
void OpenShopFromHud(UIGameManager& hud);

}  // namespace convoy
