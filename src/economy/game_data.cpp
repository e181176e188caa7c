#include "economy/game_data.h"

#include "economy/helper.h"
#include "economy/player_data.h"

namespace convoy {

float GameData::GetEquipmentPercents(AbilityId id) const {
    const convoy::EquipmentData* data = EquipmentData.GetData(id);
    if (data == nullptr) return 0.0F;
    const int level = data->ClampLevel(PlayerData::GetEquipmentUpgrade(static_cast<int>(id)));
    return data->UpgradeValue * static_cast<float>(level);
}

Amount GameData::GetProfit(AbilityId id) const {
    Amount profit{GetEquipmentPercents(id), 0};
    Helper::FixUnit(profit.value, profit.unit);
    return profit;
}

}  // namespace convoy
