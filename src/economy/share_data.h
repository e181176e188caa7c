#pragma once

#include <filesystem>
#include <utility>
#include <vector>

namespace convoy {

// The coin reward for discovering a vehicle level, shown on the new-vehicle panel.
class ShareData {
  public:
    struct ShareProperty {
        int ItemLevel = 0;
        double ValueReward = 0.0;
        int UnitReward = 0;
    };

    static constexpr const char* FileName = "discovery_rewards.json";

    ShareData() = default;
    explicit ShareData(std::vector<ShareProperty> rows) : rows_(std::move(rows)) {}

    // Item levels 2..30 in order (level 1 is never discovered by a merge); rewards >= 0.
    static ShareData Load(const std::filesystem::path& file);

    // The reward of that level; 0 (and unit 0) when no row has it.
    double GetRewardValue(int level) const;
    int GetRewardUnit(int level) const;
    const std::vector<ShareProperty>& Rows() const { return rows_; }

  private:
    const ShareProperty* Find(int level) const;

    std::vector<ShareProperty> rows_;
};

}  // namespace convoy
