#pragma once

#include <utility>

#include "core/singleton.h"
#include "economy/catalogue.h"

namespace convoy {

// The scene's one holder of the tuning tables, so that any component reaches them through
// GameData::Instance() (CurrencyIcon, ItemDataGroup, ItemMoving, ItemNodeIdleImage, ItemShopDetail,
// NumberIcon, RewardLevelup, LevelData, and the box, discovery and prize-picture tables beside them).
// Start-up loads the catalogue first, so a broken table stops the game before any scene exists.
class GameData : public Singleton<GameData>, public Catalogue {
  public:
    explicit GameData(Catalogue catalogue) : Catalogue(std::move(catalogue)) {}
};

}  // namespace convoy
