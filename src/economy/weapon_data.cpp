/*
 * Loads one weapon row per vehicle level and looks rows up by level. Load takes the levels in
 * order, holds each figure to a fixed range and then checks that the table reached MaxItemLevel.
 */
#include "economy/weapon_data.h"

#include <span>

#include "core/data_table.h"
#include "core/level_table_lookup.h"
#include "economy/item_node_data.h"
#include "economy/level_sequence.h"

namespace convoy {
namespace {

// Seconds between volleys: from twenty a second to one a minute.
constexpr float kShortestVolleyInterval = 0.05F;
constexpr float kLongestVolleyInterval = 60.0F;
constexpr int kMostBulletsPerVolley = 50;
constexpr int kMostMuzzles = 10;

}  // namespace

WeaponData WeaponData::Load(const std::filesystem::path& file) {
    std::vector<WeaponProperty> rows;
    LevelSequence levels("Level", 1, MaxItemLevel);
    ReadDataTable(file, [&](const DataEntry& entry) {
        WeaponProperty row;
        row.Level = levels.Next(entry);
        // FireRate is a time between volleys, so a larger number means a slower weapon.
        row.FireRate = entry.FloatWithin("FireRate", kShortestVolleyInterval, kLongestVolleyInterval);
        row.NumberBullets = entry.IntWithin("NumberBullets", 0, kMostBulletsPerVolley);
        row.Muzzles = entry.IntWithin("Muzzles", 1, kMostMuzzles);
        rows.push_back(row);
    });
    // Rows are checked one at a time as they are read, so a table that ends early can only be
    // noticed here.
    levels.ExpectComplete(file);
    return WeaponData(std::move(rows));
}

const WeaponData::WeaponProperty& WeaponData::GetWeapon(int level) const {
    // Returned only for an empty table, with level 0, no bullets and an interval of 0. It is
    // static so that the returned reference stays valid.
    static const WeaponProperty kNone{};
    const WeaponProperty* row = LevelTableLookup(std::span<const WeaponProperty>(WeaponProperties), level);
    return row != nullptr ? *row : kNone;
}

}  // namespace convoy
