#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "core/currency_enums.h"
#include "core/equipment_enums.h"

namespace convoy {

// One equipment ability: what an upgrade costs and what each level adds.
struct EquipmentData {
    AbilityId Id = AbilityId::None;
    CurrencyId Currency = CurrencyId::Cash;
    float UpgradeValue = 0.0F;  // per cent added by each level
    float Price = 0.0F;         // the first upgrade's price
    std::int32_t PriceUnit = 0;
    float PriceCoefficient = 0.0F;  // price growth per level
    std::int32_t UpgradeFromLevel = 0;
    std::int32_t MaxLevel = 0;  // 0 or less: no limit
};

// The equipment table. The catalogue holds an empty one, so every ability adds nothing.
// pending(equipment): the shop's equipment face brings its table.
class EquipmentGroupData {
  public:
    EquipmentGroupData() = default;
    explicit EquipmentGroupData(std::vector<EquipmentData> records) : records_(std::move(records)) {}

    // The first record of that ability; none when the table lacks it.
    const EquipmentData* GetData(AbilityId id) const {
        for (const EquipmentData& record : records_) {
            if (record.Id == id) return &record;
        }
        return nullptr;
    }

  private:
    std::vector<EquipmentData> records_;
};

}  // namespace convoy
