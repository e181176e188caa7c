/*
 * Reads the table of ability upgrades and bounds the levels its rows allow. Load turns each entry
 * into a row, checking fields as it reads them, and gives the finished list to the group;
 * LoadMultiReward runs the same load, then insists on a single row.
 */
#include "economy/equipment_group_data.h"

#include <algorithm>
#include <array>
#include <string>

#include "core/data_table.h"

namespace convoy {
namespace {

// The currencies an upgrade may cost; Lock would make a row that can never be bought.
constexpr std::array<std::string_view, 4> kUpgradeCurrencies{
    CurrencyEnums::CurrencyString[0], CurrencyEnums::CurrencyString[1], CurrencyEnums::CurrencyString[2],
    CurrencyEnums::CurrencyString[3]};
// Amounts go up to a power of a thousand this high (see data/units.json).
constexpr int kHighestUnit = 100;

}  // namespace

std::int32_t EquipmentData::FiniteMaxLevel() const {
    // A limit above the ceiling is cut to it too: 0 gives 1000, 25 gives 25, 5000 gives 1000.
    return MaxLevel > 0 ? std::min(MaxLevel, LevelCeiling) : LevelCeiling;
}

std::int32_t EquipmentData::ClampLevel(std::int32_t level) const {
    return std::clamp(level, 0, FiniteMaxLevel());
}

EquipmentGroupData EquipmentGroupData::Load(const std::filesystem::path& file) {
    std::vector<EquipmentData> records;
    ReadDataTable(file, [&](const DataEntry& entry) {
        EquipmentData row;
        row.Id = static_cast<AbilityId>(entry.Choice("Ability", EquipmentEnums::EquipmentKey));
        if (row.Id == AbilityId::None) entry.Fail("\"Ability\" must name an ability, got \"none\"");
        // GetData returns the first match, so a second row for an ability could not be reached by
        // its id.
        if (std::ranges::any_of(records, [&](const EquipmentData& other) { return other.Id == row.Id; })) {
            entry.Fail("\"Ability\" " + std::string(EquipmentEnums::EquipmentKey[static_cast<int>(row.Id)]) +
                       " is listed twice");
        }
        // The choices are the first four currency names in their own order, so a position also
        // serves as the currency's number; reordering them would break the cast.
        row.Currency = static_cast<CurrencyId>(entry.Choice("Currency", kUpgradeCurrencies));
        row.UpgradeValue = entry.FloatAbove("UpgradeValue", 0.0F);
        row.Price = entry.FloatAbove("Price", 0.0F);
        row.PriceUnit = entry.IntWithin("PriceUnit", 0, kHighestUnit);
        row.PriceCoefficient = entry.FloatWithin("PriceCoefficient", 1.0F, 10.0F);
        row.UpgradeFromLevel = entry.IntAtLeast("UpgradeFromLevel", 0);
        row.MaxLevel = entry.IntWithin("MaxLevel", 0, EquipmentData::LevelCeiling);
        row.Icon = entry.NonEmptyText("Icon");
        records.push_back(row);
    });
    return EquipmentGroupData(std::move(records));
}

EquipmentData EquipmentGroupData::LoadMultiReward(const std::filesystem::path& file) {
    const EquipmentGroupData group = Load(file);
    const EquipmentData* row = group.GetData(AbilityId::MultiRewardCoins);
    if (group.GetSize() != 1 || row == nullptr) {
        FailDataTable(file, "must hold exactly one row, with \"Ability\" multi_reward_coins");
    }
    // Returned as a copy, because row points into the local group.
    return *row;
}

}  // namespace convoy
