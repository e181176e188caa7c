/*
 * Reads the mission manager and shapes its missions and daily countdown as JSON for the dump,
 * changing nothing; without a manager both functions give null.
 */
#include "driver/mission_json.h"

#include <cmath>

#include "features/mission_manager.h"

namespace convoy::driver {

using nlohmann::ordered_json;

ordered_json MissionsState() {
    const MissionManager* missions = MissionManager::Instance();
    if (missions == nullptr) return nullptr;
    ordered_json rows = ordered_json::array();
    for (const auto* table : {&missions->Tables().DailyQuest, &missions->Tables().StandingMissions}) {
        for (const MissionData& data : *table) {
            const int id = static_cast<int>(data.GetMissionId());
            const Mission* mission = missions->GetMissionData(data.GetMissionId());
            // No mission, or a level below zero, stands for a kind with nothing left to claim.
            if (mission == nullptr || mission->Property.Level < 0) {
                // There is no current goal to show, so the last level's target fills both columns:
                // a target of 50 gives 50 of 50.
                const int last = data.GetMissionProperty(data.LastLevel()).QuantityTarget;
                rows.push_back({id, last, last, "claimed"});
                continue;
            }
            rows.push_back(
                {id, mission->Quantity, mission->Property.QuantityTarget, mission->IsMax ? "done" : "open"});
        }
    }
    return rows;
}

ordered_json DailyState(bool clockSet) {
    const MissionManager* missions = MissionManager::Instance();
    if (missions == nullptr) return nullptr;
    if (!clockSet) return {{"resetIn", nullptr}};
    // Whole seconds, as the countdown shows them: a part of a second left still counts as one.
    return {{"resetIn", std::ceil(missions->SecondsToReset())}};
}

}  // namespace convoy::driver
