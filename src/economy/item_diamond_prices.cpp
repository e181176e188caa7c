/*
 * Reads the diamond price table and looks up prices by level. Load checks each row as it is read,
 * then asks the finished table for every level from 1 to MaxItemLevel, so a missing level only
 * gives a warning while a bad row goes to entry.Fail. Rows may stand in any order, since lookups
 * compare levels and not positions.
 */
#include "economy/item_diamond_prices.h"

#include <algorithm>
#include <string>

#include "core/data_table.h"
#include "economy/item_node_data.h"
#include "platform/log.h"

namespace convoy {

ItemDiamondPrices ItemDiamondPrices::Load(const std::filesystem::path& file) {
    std::vector<ItemDiamondPrice> rows;
    ReadDataTable(file, [&](const DataEntry& entry) {
        ItemDiamondPrice row;
        row.Level = entry.IntWithin("Level", 1, MaxItemLevel);
        if (std::ranges::any_of(rows,
                                [&](const ItemDiamondPrice& other) { return other.Level == row.Level; }))
            entry.Fail("\"Level\" " + std::to_string(row.Level) + " is listed twice");
        // A price of nothing would hand out the newest vehicles for free.
        row.Price = entry.IntAtLeast("Price", 1);
        rows.push_back(row);
    });
    // The rows are moved away here, so the search for missing levels has to go through prices.
    ItemDiamondPrices prices(std::move(rows));
    for (int level = 1; level <= MaxItemLevel; ++level) {
        if (prices.GetPrice(level) == NoPrice) {
            platform::LogWarning(file.string() + ": no \"Price\" for \"Level\" " + std::to_string(level) +
                                 ": that level cannot be bought with diamonds");
        }
    }
    return prices;
}

std::int32_t ItemDiamondPrices::GetPrice(int level) const {
    const auto row = std::ranges::find(rows_, level, &ItemDiamondPrice::Level);
    return row != rows_.end() ? row->Price : NoPrice;
}

}  // namespace convoy
