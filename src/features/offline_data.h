#pragma once

#include <filesystem>
#include <vector>

namespace convoy {

// The share of the earning rate paid for time away, by whole hours away, and the cap on paid time.
class OfflineData {
  public:
    struct OfflineProperty {
        int Min_Time;         // first whole hour of the bracket
        int Max_time;         // last whole hour; the largest over all brackets caps the paid time
        float PercentProfit;  // share of the earning rate, in per cent
    };

    OfflineData() = default;
    explicit OfflineData(std::vector<OfflineProperty> brackets) : offlineProperties_(std::move(brackets)) {}

    // Brackets in order, each starting at or after the one before it and ending after it starts; a
    // broken table throws DataTableError naming the file and the field.
    static OfflineData Load(const std::filesystem::path& file);

    // The seconds that are paid: at most the largest Max_time in hours (none without brackets).
    double GetMaxSeconds(double seconds) const;
    // The share (0..1) of the bracket that holds `hours`; the boundary hour belongs to the earlier one.
    double GetPercentProfit(int hours) const;

  private:
    std::vector<OfflineProperty> offlineProperties_;
};

}  // namespace convoy
