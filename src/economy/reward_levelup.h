#pragma once

#include <filesystem>
#include <utility>
#include <vector>

namespace convoy {

// The coins and diamonds of the level-up panel, by the level just reached.
class RewardLevelup {
  public:
    struct RewardLevelUpProperty {
        int Level = 0;
        int diamond_reward = 0;
        float coins_reward = 0.0F;
        int coins_unit_reward = 0;
    };

    static constexpr const char* FileName = "levelup_rewards.json";

    RewardLevelup() = default;
    explicit RewardLevelup(std::vector<RewardLevelUpProperty> rows) : rows_(std::move(rows)) {}

    // Levels from 2 (the first level reached by levelling up) upwards in order without gaps; rewards >= 0.
    static RewardLevelup Load(const std::filesystem::path& file);

    // The row of that level; the last row when none matches (none when empty).
    const RewardLevelUpProperty* GetReward(int level) const;
    const std::vector<RewardLevelUpProperty>& Rows() const { return rows_; }

  private:
    std::vector<RewardLevelUpProperty> rows_;
};

}  // namespace convoy
