/*
 * Reads the level-up rewards into rows and looks them up by level. Load bounds every number as it
 * reads it, so GetReward can hand out a row without further checks.
 */
#include "economy/reward_levelup.h"

#include "core/data_table.h"
#include "economy/helper.h"
#include "economy/level_sequence.h"

namespace convoy {
namespace {

constexpr int kMostRewardDiamonds = 1'000'000;

}  // namespace

RewardLevelup RewardLevelup::Load(const std::filesystem::path& file) {
    std::vector<RewardLevelUpProperty> rows;
    // The sequence starts at 2 and has no upper end, so the table's own length decides the last
    // level.
    LevelSequence levels("Level", 2, LevelSequence::Open);
    ReadDataTable(file, [&](const DataEntry& entry) {
        RewardLevelUpProperty row;
        row.Level = levels.Next(entry);
        row.diamond_reward = entry.IntWithin("diamond_reward", 0, kMostRewardDiamonds);
        row.coins_reward = entry.FloatAtLeast("coins_reward", 0.0F, kTableMaxMantissa);
        row.coins_unit_reward = entry.IntWithin("coins_unit_reward", 0, Helper::MaxUnit);
        rows.push_back(row);
    });
    return RewardLevelup(std::move(rows));
}

const RewardLevelup::RewardLevelUpProperty* RewardLevelup::GetReward(int level) const {
    for (const RewardLevelUpProperty& row : rows_) {
        if (row.Level == level) return &row;
    }
    // Any unmatched level lands here, level 1 included, not just those past the end. The pointer
    // refers into rows_, so it must not outlive this object.
    return rows_.empty() ? nullptr : &rows_.back();
}

}  // namespace convoy
