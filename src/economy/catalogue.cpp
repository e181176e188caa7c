/*
 * Builds the whole Catalogue in one pass, with tables read from files under dir by the loaders of
 * their own classes. Once they are in, the level-up rewards are checked against the player levels,
 * a rule that spans two tables and so cannot be kept by either loader alone. The result is
 * returned by value, so a load that throws hands the caller nothing half filled.
 */
#include "economy/catalogue.h"

#include <string>

#include "core/data_table.h"

namespace convoy {

Catalogue LoadCatalogue(const std::filesystem::path& dir) {
    Catalogue catalogue;
    catalogue.CurrencyIcon = CurrencyImage::Load(dir / CurrencyImage::FileName);
    catalogue.ItemDataGroup = ItemNodeGroupData::Load(dir / ItemNodeGroupData::FileName);
    catalogue.ItemNodeIdleImage = ItemNodeImage::Load(dir / ItemNodeImage::FileName);
    // Copied rather than read a second time, so the idle picture has to be loaded first.
    catalogue.ItemMoving = catalogue.ItemNodeIdleImage;
    catalogue.ItemShopDetail = ItemShopDetail::Load(dir / ItemShopDetail::FileName);
    catalogue.NumberIcon = NumberIcon::Load(dir / NumberIcon::FileName);
    catalogue.LevelData = LevelData::Load(dir / LevelData::FileName);
    catalogue.ShareData = ShareData::Load(dir / ShareData::FileName);
    catalogue.RandomReward = RandomReward::Load(dir / RandomReward::FileName);
    catalogue.RandomTouchBox = RandomReward::Load(dir / RandomReward::TouchBoxFileName);
    catalogue.RewardIcon = RewardIcon::Load(dir / RewardIcon::FileName);
    catalogue.WeaponData = WeaponData::Load(dir / WeaponData::FileName);
    catalogue.BulletsData = BulletDataGroup::Load(dir / BulletDataGroup::FileName);
    catalogue.EnemyDataGroup = EnemyDataGroup::Load(dir / EnemyDataGroup::FileName);
    catalogue.WaveEnemyDataGroup = WaveEnemyDataGroup::Load(dir / WaveEnemyDataGroup::FileName);
    catalogue.EquipmentData = EquipmentGroupData::Load(dir / EquipmentGroupData::FileName);
    catalogue.MultiRewardData =
        EquipmentGroupData::LoadMultiReward(dir / EquipmentGroupData::MultiRewardFileName);
    catalogue.ItemDiamondPrices = ItemDiamondPrices::Load(dir / ItemDiamondPrices::FileName);

    const auto rewards_file = dir / RewardLevelup::FileName;
    catalogue.RewardLevelup = RewardLevelup::Load(rewards_file);
    // Every level-up opens the panel with the reward of the level reached.
    const int highest = catalogue.LevelData.GetMaxLevel();
    // The last row stands for the highest rewarded level, which counts on at least one row and on
    // rows in ascending Level.
    const int rewarded = catalogue.RewardLevelup.Rows().back().Level;
    // Both directions fail: with 30 player levels, a last reward at 29 is rejected, and so is one
    // at 31.
    if (rewarded != highest) {
        FailDataTable(rewards_file, "\"Level\" must end at " + std::to_string(highest) +
                                        ", the highest level of " + LevelData::FileName + ", ends at " +
                                        std::to_string(rewarded));
    }
    return catalogue;
}

}  // namespace convoy
