#pragma once

#include <string_view>
#include <vector>

#include "economy/player_data.h"

namespace convoy {

// One fixed per-id list of the save: its entries in memory, the prefix of its keys and its size.
struct IdList {
    std::vector<int>& values;
    std::string_view keyPrefix;
    int size;

    static IdList ShopBuy() {
        return {PlayerData::ShopItemProfitPercent, PlayerData::KeyShopBuyTimeItem, kTotalItem};
    }
    static IdList ShopUpgrade() {
        return {PlayerData::ShopItemUpgradeProfitPercent, PlayerData::KeyShopUpgradeTimeItem, kTotalItem};
    }
    static IdList Tutorials() { return {PlayerData::TutorialId, PlayerData::KeyTutorialId, kTutorialCount}; }
    static IdList MissionValues() { return {PlayerData::MissionId, PlayerData::KeyMissionId, kMissionCount}; }
    static IdList MissionLevels() {
        return {PlayerData::MissionLevel, PlayerData::KeyMissionLevel, kMissionCount};
    }
    static IdList Equipment() {
        return {PlayerData::EquipmentUpgrade, PlayerData::KeyEquipmentUpgrade, kEquipmentCount};
    }

    // Out-of-range ids are a caller's mistake: they are logged and touch nothing.
    int get(int id) const;
    void set(int id, int value) const;
    // Replaces the entries with the stored ones, 0 where a key is missing.
    void load() const;

  private:
    bool accepts(int id) const;
};

}  // namespace convoy
