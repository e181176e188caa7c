/*
 * Loads the bar values of the vehicle levels and looks them up. LevelSequence makes Load refuse
 * rows that are out of order or left out, and GetItem counts on that order when it falls back to
 * one end of the table.
 */
#include "economy/item_shop_detail.h"

#include "core/data_table.h"
#include "economy/item_node_data.h"
#include "economy/level_sequence.h"

namespace convoy {

ItemShopDetail ItemShopDetail::Load(const std::filesystem::path& file) {
    std::vector<ItemShopProperty> rows;
    LevelSequence levels("Level", 1, MaxItemLevel);
    ReadDataTable(file, [&](const DataEntry& entry) {
        ItemShopProperty row;
        row.Level = levels.Next(entry);
        row.Speed = entry.FloatWithin("Speed", 0.0F, 1.0F);
        row.Earning = entry.FloatWithin("Earning", 0.0F, 1.0F);
        row.Damage = entry.FloatWithin("Damage", 0.0F, 1.0F);
        rows.push_back(row);
    });
    levels.ExpectComplete(file);
    return ItemShopDetail(std::move(rows));
}

const ItemShopDetail::ItemShopProperty* ItemShopDetail::GetItem(int level) const {
    if (rows_.empty()) return nullptr;
    for (const ItemShopProperty& row : rows_) {
        if (row.Level == level) return &row;
    }
    // With levels 1 to 30 loaded, 35 gives the row of 30 and 0 gives the row of 1.
    return rows_.back().Level < level ? &rows_.back() : &rows_.front();
}

}  // namespace convoy
