/*
 * Loads the five tables into one struct; the braces fill its members by position, so the calls
 * must keep their declaration order.
 */
#include "features/feature_tables.h"

namespace convoy {

FeatureTables LoadFeatureTables(const std::filesystem::path& dir) {
    return {OfflineData::Load(dir / "offline.json"), BoostData::Load(dir / "time_jumps.json"),
            WheelLuckyData::Load(dir / WheelLuckyData::FileName), BonusData::Load(dir / BonusData::FileName),
            MissionTables::Load(dir / "missions.json")};
}

}  // namespace convoy
