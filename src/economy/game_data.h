#pragma once

#include <utility>

#include "core/equipment_enums.h"
#include "core/singleton.h"
#include "economy/amount.h"
#include "economy/catalogue.h"

namespace convoy {

// The scene's one holder of the tuning tables, so that any component reaches them through
// GameData::Instance() (CurrencyIcon, ItemDataGroup, ItemMoving, ItemNodeIdleImage, ItemShopDetail,
// NumberIcon, RewardLevelup, LevelData, and the box, discovery and prize-picture tables beside them).
// Start-up loads the catalogue first, so a broken table stops the game before any scene exists.
class GameData : public Singleton<GameData>, public Catalogue {
  public:
    explicit GameData(Catalogue catalogue) : Catalogue(std::move(catalogue)) {}

    // An ability's whole bonus in per cent: its value per level times the level the player bought (a stored
    // level beyond the row's maximum counts as the maximum). 0 for an ability the equipment table lacks.
    float GetEquipmentPercents(AbilityId id) const;
    // The same bonus as an amount, in compact form.
    Amount GetProfit(AbilityId id) const;
};

}  // namespace convoy
