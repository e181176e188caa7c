/*
 * Works out an ability's bonus from its table row and the player's stored level.
 */
#include "economy/game_data.h"

#include "economy/player_data.h"

namespace convoy {

float GameData::GetEquipmentPercents(AbilityId id) const {
    const convoy::EquipmentData* data = EquipmentData.GetData(id);
    if (data == nullptr) return 0.0F;
    const int level = data->ClampLevel(PlayerData::GetEquipmentUpgrade(static_cast<int>(id)));
    // At 5 per level and a maximum of 20, a stored 23 gives 100.
    return data->UpgradeValue * static_cast<float>(level);
}

Amount GameData::GetProfit(AbilityId id) const { return Compact({GetEquipmentPercents(id), 0}); }

}  // namespace convoy
