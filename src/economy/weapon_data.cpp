#include "economy/weapon_data.h"

#include <span>

#include "core/data_table.h"
#include "core/level_table_lookup.h"
#include "economy/item_node_data.h"
#include "economy/level_sequence.h"

namespace convoy {

WeaponData WeaponData::Load(const std::filesystem::path& file) {
    std::vector<WeaponProperty> rows;
    LevelSequence levels("Level", 1, MaxItemLevel);
    ReadDataTable(file, [&](const DataEntry& entry) {
        WeaponProperty row;
        row.Level = levels.Next(entry);
        row.FireRate = entry.FloatAbove("FireRate", 0.0F);
        row.NumberBullets = entry.IntAtLeast("NumberBullets", 0);
        row.Muzzles = entry.IntAtLeast("Muzzles", 1);
        rows.push_back(row);
    });
    levels.ExpectComplete(file);
    return WeaponData(std::move(rows));
}

const WeaponData::WeaponProperty& WeaponData::GetWeapon(int level) const {
    static const WeaponProperty kNone{};
    const WeaponProperty* row = LevelTableLookup(std::span<const WeaponProperty>(WeaponProperties), level);
    return row != nullptr ? *row : kNone;
}

}  // namespace convoy
