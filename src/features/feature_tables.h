#pragma once

#include <filesystem>

#include "features/bonus_data.h"
#include "features/boost_data.h"
#include "features/mission_data.h"
#include "features/offline_data.h"
#include "features/wheel_lucky_data.h"

namespace convoy {

// The progression features' tables, read once at start-up beside the catalogue.
struct FeatureTables {
    OfflineData Offline;     // offline.json: the brackets of offline earnings
    BoostData TimeJumps;     // time_jumps.json: the time-jump offers
    WheelLuckyData Wheel;    // wheel.json: the lucky wheel's sectors
    BonusData Bonus;         // bonus.json: the bonus balloon's prizes
    MissionTables Missions;  // missions.json: the daily quests and the standing missions
};

// Reads them from dir; a broken or missing table throws DataTableError naming the file and the field.
FeatureTables LoadFeatureTables(const std::filesystem::path& dir);

}  // namespace convoy
