#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "core/currency_enums.h"
#include "core/equipment_enums.h"

namespace convoy {

// One equipment ability: what an upgrade costs and what each level adds.
struct EquipmentData {
    // A row without a limit still stops here, so its price and its bonus stay finite numbers.
    static constexpr std::int32_t LevelCeiling = 1000;

    AbilityId Id = AbilityId::None;
    CurrencyId Currency = CurrencyId::Cash;
    float UpgradeValue = 0.0F;  // per cent added by each level
    float Price = 0.0F;         // the first upgrade's price
    std::int32_t PriceUnit = 0;
    float PriceCoefficient = 0.0F;  // price growth per level
    std::int32_t UpgradeFromLevel = 0;
    std::int32_t MaxLevel = 0;  // 0 or less: no limit
    std::string Icon{};         // the ability's picture

    // The highest level that can be bought: MaxLevel, or LevelCeiling for a row without a limit.
    std::int32_t FiniteMaxLevel() const;
    // A stored level brought within 0..FiniteMaxLevel.
    std::int32_t ClampLevel(std::int32_t level) const;
};

// The equipment table: one row per ability the shop sells.
class EquipmentGroupData {
  public:
    static constexpr const char* FileName = "equipment.json";

    EquipmentGroupData() = default;
    explicit EquipmentGroupData(std::vector<EquipmentData> records) : records_(std::move(records)) {}

    // Each ability once (by its key in "Ability"), "none" refused; prices above 0 growing by at least 1
    // per level; the currency one of Diamonds, Coca, Cash or Ads; a picture in "Icon".
    static EquipmentGroupData Load(const std::filesystem::path& file);
    // The row of the multiplied coin reward, which a prize switches on for a while; its file holds that
    // one row and nothing else.
    static constexpr const char* MultiRewardFileName = "multi_reward.json";
    static EquipmentData LoadMultiReward(const std::filesystem::path& file);

    // The first record of that ability; none when the table lacks it.
    const EquipmentData* GetData(AbilityId id) const {
        for (const EquipmentData& record : records_) {
            if (record.Id == id) return &record;
        }
        return nullptr;
    }
    const EquipmentData* GetData(std::size_t index) const {
        return index < records_.size() ? &records_[index] : nullptr;
    }
    std::size_t GetSize() const { return records_.size(); }

  private:
    std::vector<EquipmentData> records_;
};

}  // namespace convoy
