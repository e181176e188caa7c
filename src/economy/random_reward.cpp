/*
 * Loads a table of weighted item levels per player level and draws from it. Load checks each row's
 * weights and their sum, which lets Draw hand the total to the dice as an int. GetRandomItemLevel
 * only picks the row; Draw does the rolling.
 */
#include "economy/random_reward.h"

#include <cstdint>
#include <limits>
#include <string>

#include "core/data_table.h"
#include "economy/item_node_data.h"
#include "economy/level_sequence.h"
#include "platform/services.h"

namespace convoy {
namespace {

// A draw weight; a list of them still sums far inside an int.
constexpr int kMostPercent = 1'000'000;

// Walks the running sum until it passes the drawn number. With weights 50, 30 and 20 the draw is 0
// to 99: a 50 does not pass the first sum of 50 but does pass 80, so the second entry wins. An
// entry of weight 0 never raises the sum and so is never chosen.
int Draw(const std::vector<RandomReward::RandomRewardDetails>& details) {
    std::int64_t total = 0;
    for (const auto& detail : details) total += detail.Percent;
    // All-zero weights leave nothing to draw; the box still holds a vehicle.
    if (total <= 0) return RandomReward::FallbackItemLevel;
    const int drawn = platform::Dice().range(0, static_cast<int>(total));
    std::int64_t running = 0;
    for (const auto& detail : details) {
        running += detail.Percent;
        if (running > drawn) return detail.ItemLevel;
    }
    return RandomReward::FallbackItemLevel;
}

}  // namespace

RandomReward RandomReward::Load(const std::filesystem::path& file) {
    std::vector<RandomRewardProperty> rows;
    LevelSequence levels("Level", 1, MaxItemLevel);
    ReadDataTable(file, [&](const DataEntry& entry) {
        RandomRewardProperty row;
        row.Level = levels.Next(entry);
        std::int64_t total = 0;
        entry.Entries("Details", [&](const DataEntry& detail) {
            const RandomRewardDetails read{detail.IntWithin("ItemLevel", 1, MaxItemLevel),
                                           detail.IntWithin("Percent", 0, kMostPercent)};
            total += read.Percent;
            row.Details.push_back(read);
        });
        // The sum is kept in 64 bits so it cannot wrap before this test. 2,148 entries at the top
        // weight of 1,000,000 would already exceed an int.
        if (total > std::numeric_limits<int>::max()) {
            entry.Fail("\"Percent\" values of \"Details\" must sum to at most " +
                       std::to_string(std::numeric_limits<int>::max()) + ", got " + std::to_string(total));
        }
        rows.push_back(std::move(row));
    });
    levels.ExpectComplete(file);
    return RandomReward(std::move(rows));
}

int RandomReward::GetRandomItemLevel(int level) const {
    for (const RandomRewardProperty& row : rows_) {
        if (row.Level == level) return Draw(row.Details);
    }
    // Relies on the rows being in ascending order, so that the last one holds the highest level.
    if (rows_.empty() || rows_.back().Level >= level) return FallbackItemLevel;
    return Draw(rows_.back().Details);
}

}  // namespace convoy
