#include "features/feature_tables.h"

namespace convoy {

FeatureTables LoadFeatureTables(const std::filesystem::path& dir) {
    return {OfflineData::Load(dir / "offline.json"), BoostData::Load(dir / "time_jumps.json")};
}

}  // namespace convoy
