#pragma once

#include <filesystem>

#include "features/boost_data.h"
#include "features/offline_data.h"

namespace convoy {

// The progression features' tables, read once at start-up beside the catalogue.
struct FeatureTables {
    OfflineData Offline;  // offline.json: the brackets of offline earnings
    BoostData TimeJumps;  // time_jumps.json: the time-jump offers
};

// Reads them from dir; a broken or missing table throws DataTableError naming the file and the field.
FeatureTables LoadFeatureTables(const std::filesystem::path& dir);

}  // namespace convoy
