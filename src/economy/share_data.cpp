/*
 * Holds one reward per item level, as a mantissa and a unit, and answers each half separately.
 * Both getters go through Find, so for the same level they always describe the same row, and a
 * caller needs both to know the amount.
 */
#include "economy/share_data.h"

#include "core/data_table.h"
#include "economy/helper.h"
#include "economy/item_node_data.h"
#include "economy/level_sequence.h"

namespace convoy {

ShareData ShareData::Load(const std::filesystem::path& file) {
    std::vector<ShareProperty> rows;
    // The table begins at item level 2, so level 1 has no row and its reward reads as 0 with unit
    // 0.
    LevelSequence levels("ItemLevel", 2, MaxItemLevel);
    ReadDataTable(file, [&](const DataEntry& entry) {
        ShareProperty row;
        row.ItemLevel = levels.Next(entry);
        row.ValueReward = entry.DoubleAtLeast("ValueReward", 0.0, kTableMaxMantissa);
        row.UnitReward = entry.IntWithin("UnitReward", 0, Helper::MaxUnit);
        rows.push_back(row);
    });
    levels.ExpectComplete(file);
    return ShareData(std::move(rows));
}

// Returns null for a level without a row, unlike a lookup that falls back to the last row; both
// getters turn that into 0.
const ShareData::ShareProperty* ShareData::Find(int level) const {
    for (const ShareProperty& row : rows_) {
        if (row.ItemLevel == level) return &row;
    }
    return nullptr;
}

double ShareData::GetRewardValue(int level) const {
    const ShareProperty* row = Find(level);
    return row != nullptr ? row->ValueReward : 0.0;
}

int ShareData::GetRewardUnit(int level) const {
    const ShareProperty* row = Find(level);
    return row != nullptr ? row->UnitReward : 0;
}

}  // namespace convoy
