#pragma once

#include <cstdint>
#include <filesystem>
#include <utility>
#include <vector>

namespace convoy {

// Which vehicle level a box holds, drawn by weight for the player's highest vehicle level. Two tables
// use it: the prize boxes and the HUD's free box.
class RandomReward {
  public:
    struct RandomRewardDetails {
        std::int32_t ItemLevel = 0;
        std::int32_t Percent = 0;  // weight, >= 0
    };
    struct RandomRewardProperty {
        std::int32_t Level = 0;  // the highest vehicle level reached
        std::vector<RandomRewardDetails> Details;
    };

    static constexpr const char* FileName = "random_reward.json";
    static constexpr const char* TouchBoxFileName = "touch_box.json";
    // What a box holds when the draw picks nothing.
    static constexpr int FallbackItemLevel = 1;

    RandomReward() = default;
    // Weights must be >= 0 and each row's sum must fit an int; Load ensures both.
    explicit RandomReward(std::vector<RandomRewardProperty> rows) : rows_(std::move(rows)) {}

    // A row for every highest vehicle level 1..30 in order, each with item levels within 1..30 and weights
    // >= 0 whose sum fits an int.
    static RandomReward Load(const std::filesystem::path& file);

    // The row of that level (or, for a level past the last row, the last row) draws a uniform integer a
    // from [0, sum of weights) with platform::Dice() and gives the first item level whose running weight
    // exceeds a. A level at or below the last row without a row of its own, a row whose weights are all
    // 0 and an empty table give FallbackItemLevel without drawing.
    int GetRandomItemLevel(int level) const;
    const std::vector<RandomRewardProperty>& Rows() const { return rows_; }

  private:
    std::vector<RandomRewardProperty> rows_;
};

}  // namespace convoy
