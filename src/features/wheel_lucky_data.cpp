/*
 * Reads the wheel's sectors from a data table, checks them, and draws a prize in proportion to the
 * weights. The checks in Load are what the later steps lean on: distinct kinds let a drawn kind
 * lead back to one sector, and the bounded sum lets DrawWeighted work with an int.
 */
#include "features/wheel_lucky_data.h"

#include <limits>
#include <string>

#include "core/data_table.h"
#include "platform/services.h"

namespace convoy {

// Weights 5, 0, 3 add up to 8: draws 0 to 4 give index 0 and draws 5 to 7 give index 2. Index 1
// leaves the running sum at 5 and is passed over.
int DrawWeighted(const std::vector<std::int32_t>& weights, platform::Random& dice) {
    std::int64_t total = 0;
    for (std::int32_t weight : weights) total += weight;
    // An empty list also ends here with 0, so a caller has to rule that out before using the
    // result as an index.
    if (total <= 0) return 0;
    const int drawn = dice.range(0, static_cast<int>(total));
    std::int64_t running = 0;
    for (std::size_t i = 0; i < weights.size(); ++i) {
        running += weights[i];
        if (running > drawn) return static_cast<int>(i);
    }
    return 0;
}

WheelLuckyData WheelLuckyData::Load(const std::filesystem::path& file) {
    std::vector<WheelLuckyProperty> sectors;
    std::int64_t total = 0;
    ReadDataTable(file, [&](const DataEntry& entry) {
        WheelLuckyProperty sector;
        sector.Id = static_cast<RewardId>(entry.Choice("Id", RewardEnums::RewardString));
        for (const WheelLuckyProperty& earlier : sectors) {
            if (earlier.Id == sector.Id)
                entry.Fail("\"Id\" " +
                           std::string(RewardEnums::RewardString[static_cast<std::size_t>(sector.Id)]) +
                           " is already on the wheel");
        }
        sector.Quantity = entry.IntAtLeast("Quantity", 1);
        sector.Percent = entry.IntAtLeast("Percent", 0);
        sector.Icon = entry.NonEmptyText("Icon");
        total += sector.Percent;
        // Summed in 64 bits and checked at each row, so the sum itself cannot wrap before the
        // check.
        if (total > std::numeric_limits<int>::max()) entry.Fail("the \"Percent\" weights add up past an int");
        sectors.push_back(std::move(sector));
    });
    // A table without rows also has a total of 0 and is caught here.
    if (total == 0) FailDataTable(file, "every \"Percent\" weight is 0: the wheel could draw nothing");
    return WheelLuckyData(std::move(sectors));
}

RewardId WheelLuckyData::GetRandomReward() const {
    // A default-built wheel has no sectors, and the index 0 from DrawWeighted would point past the
    // end.
    if (_WheelLuckyProperties.empty()) return RewardId::X5RewardCoins;
    std::vector<std::int32_t> weights;
    weights.reserve(_WheelLuckyProperties.size());
    for (const WheelLuckyProperty& sector : _WheelLuckyProperties) weights.push_back(sector.Percent);
    return _WheelLuckyProperties[static_cast<std::size_t>(DrawWeighted(weights, platform::Dice()))].Id;
}

int WheelLuckyData::IndexOf(RewardId id) const {
    for (std::size_t i = 0; i < _WheelLuckyProperties.size(); ++i) {
        if (_WheelLuckyProperties[i].Id == id) return static_cast<int>(i);
    }
    return 0;
}

int WheelLuckyData::QuantityOf(RewardId id) const {
    for (const WheelLuckyProperty& sector : _WheelLuckyProperties) {
        if (sector.Id == id) return sector.Quantity;
    }
    return 0;
}

}  // namespace convoy
