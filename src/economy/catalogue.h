#pragma once

#include <filesystem>

#include "economy/bullet_data_group.h"
#include "economy/currency_image.h"
#include "economy/enemy_data.h"
#include "economy/equipment_group_data.h"
#include "economy/item_diamond_prices.h"
#include "economy/item_node_group_data.h"
#include "economy/item_node_image.h"
#include "economy/item_shop_detail.h"
#include "economy/level_data.h"
#include "economy/number_icon.h"
#include "economy/random_reward.h"
#include "economy/reward_icon.h"
#include "economy/reward_levelup.h"
#include "economy/share_data.h"
#include "economy/wave_enemy_data.h"
#include "economy/weapon_data.h"

namespace convoy {

// Every tuning table of the game, read once at start-up.
struct Catalogue {
    convoy::CurrencyImage CurrencyIcon;
    convoy::ItemNodeGroupData ItemDataGroup;
    // The board shows the same picture for a vehicle held under the finger and one parked in a cell.
    convoy::ItemNodeImage ItemMoving;
    convoy::ItemNodeImage ItemNodeIdleImage;
    convoy::ItemShopDetail ItemShopDetail;
    convoy::NumberIcon NumberIcon;
    convoy::RewardLevelup RewardLevelup;
    convoy::LevelData LevelData;
    convoy::ShareData ShareData;
    convoy::RandomReward RandomReward;    // the prize boxes
    convoy::RandomReward RandomTouchBox;  // the HUD's free box
    convoy::RewardIcon RewardIcon;
    convoy::WeaponData WeaponData;
    convoy::BulletDataGroup BulletsData;
    convoy::EquipmentGroupData EquipmentData;
    // A prize's coin multiplier is its UpgradeValue + 1; without the file's value, no extra at all.
    convoy::EquipmentData MultiRewardData{.Id = AbilityId::MultiRewardCoins};
    convoy::ItemDiamondPrices ItemDiamondPrices;
    convoy::EnemyDataGroup EnemyDataGroup;
    convoy::WaveEnemyDataGroup WaveEnemyDataGroup;
};

// Reads every table under dir. A broken or missing table, or tables that disagree (a player level
// without its level-up reward), throw DataTableError naming the file and the field: start-up stops there.
Catalogue LoadCatalogue(const std::filesystem::path& dir);

}  // namespace convoy
