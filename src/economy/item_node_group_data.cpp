/*
 * Builds the vehicle table from its data file and finds records in it. Load makes one record per
 * entry, checking each field's range on the way, while LevelSequence holds the levels to 1, 2, 3
 * and so on. ExpectComplete comes after the last entry, since only then can a table that stops
 * early be noticed.
 */
#include "economy/item_node_group_data.h"

#include <string>

#include "core/data_table.h"
#include "economy/helper.h"
#include "economy/level_sequence.h"

namespace convoy {
namespace {

// Seconds of one earning cycle: from ten a second to one an hour.
constexpr float kShortestEarningCycle = 0.1F;
constexpr float kLongestEarningCycle = 3600.0F;
constexpr int kMostMergeExp = 1'000'000;

}  // namespace

ItemNodeGroupData ItemNodeGroupData::Load(const std::filesystem::path& file) {
    std::vector<ItemNodeData> records;
    LevelSequence levels("Level", 1, MaxItemLevel);
    ReadDataTable(file, [&](const DataEntry& entry) {
        ItemNodeData record;
        record.Level = levels.Next(entry);
        // The level has to be read first, because it decides the one pool id that is accepted:
        // level 1 needs 38 and level 30 needs 38 + 30 - 1 = 67.
        const int pool = FirstItemPoolId + record.Level - 1;
        record.ItemPoolId = entry.IntWithin("ItemPoolId", pool, pool);
        record.PerCircleTime =
            entry.FloatWithin("PerCircleTime", kShortestEarningCycle, kLongestEarningCycle);
        // The mantissa must be above zero and the unit carries the thousands, so 1.5 with unit 2
        // means 1,500,000.
        record.ProfitPerSec = entry.FloatAbove("ProfitPerSec", 0.0F, kTableMaxMantissa);
        record.ProfitPerSecUnit = entry.IntWithin("ProfitPerSecUnit", 0, Helper::MaxUnit);
        record.Exp = entry.IntWithin("Exp", 0, kMostMergeExp);
        record.Prices = entry.FloatAbove("Prices", 0.0F, kTableMaxMantissa);
        record.PricesUnit = entry.IntWithin("PricesUnit", 0, Helper::MaxUnit);
        record.PricesUpgrade = entry.FloatAbove("PricesUpgrade", 0.0F, kTableMaxMantissa);
        record.PricesUnitUpgrade = entry.IntWithin("PricesUnitUpgrade", 0, Helper::MaxUnit);
        // A factor below 1 would make each further purchase or upgrade cheaper.
        record.PricesCoefficient = entry.FloatAtLeast("PricesCoefficient", 1.0F, kTableMaxCoefficient);
        record.PriceUpgradeCoefficient =
            entry.FloatAtLeast("PriceUpgradeCoefficient", 1.0F, kTableMaxCoefficient);
        record.ProfitPerUpgradeCoefficient =
            entry.FloatAtLeast("ProfitPerUpgradeCoefficient", 1.0F, kTableMaxCoefficient);
        record.BuyFromLevel = entry.IntWithin("BuyFromLevel", 1, MaxItemLevel);
        records.push_back(record);
    });
    levels.ExpectComplete(file);
    return ItemNodeGroupData(std::move(records));
}

// Null comes back only for an empty table; in a loaded one, level 31 gets the record of level 1.
// The pointer leads into records_, so it must not outlive this object.
const ItemNodeData* ItemNodeGroupData::GetDataItemWithLevel(int level) const {
    for (const ItemNodeData& record : records_) {
        if (record.Level == level) return &record;
    }
    return records_.empty() ? nullptr : &records_.front();
}

}  // namespace convoy
