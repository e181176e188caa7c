/*
 * Loads the brackets of time away and answers how many seconds count and what share they earn. The
 * lookup stops at the first bracket reaching the hour, so it relies on the order Load enforces.
 */
#include "features/offline_data.h"

#include <algorithm>
#include <string>

#include "core/data_table.h"

namespace convoy {

OfflineData OfflineData::Load(const std::filesystem::path& file) {
    std::vector<OfflineProperty> brackets;
    ReadDataTable(file, [&](const DataEntry& entry) {
        OfflineProperty bracket{};
        const int earliest = brackets.empty() ? 0 : brackets.back().Max_time;
        bracket.Min_Time = entry.IntAtLeast("Min_Time", earliest);
        bracket.Max_time = entry.IntAtLeast("Max_time", bracket.Min_Time + 1);
        bracket.PercentProfit = entry.FloatWithin("PercentProfit", 0.0f, 100.0f);
        brackets.push_back(bracket);
    });
    return OfflineData(std::move(brackets));
}

double OfflineData::GetMaxSeconds(double seconds) const {
    int maxHours = 0;
    for (const OfflineProperty& bracket : offlineProperties_) maxHours = std::max(maxHours, bracket.Max_time);
    return std::min(seconds, static_cast<double>(maxHours) * 3600.0);
}

double OfflineData::GetPercentProfit(int hours) const {
    if (offlineProperties_.empty()) return 0.0;
    std::size_t kept = 0;
    // With brackets 0-2 and 2-8, hour 2 stops at the first and hour 5 moves on to the second. An
    // hour in a gap or past the end keeps the last bracket that started.
    for (std::size_t i = 0; i < offlineProperties_.size(); ++i) {
        if (offlineProperties_[i].Min_Time <= hours) kept = i;
        if (offlineProperties_[i].Max_time >= hours) break;
    }
    return static_cast<double>(offlineProperties_[kept].PercentProfit) / 100.0;
}

}  // namespace convoy
