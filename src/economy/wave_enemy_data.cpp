/*
 * Loads the wave levels and answers how many enemies they bring at a given level round. Load reads
 * the file level by level and checks each entry against the ones before it, so file order matters.
 * Amounts and live caps grow by multiplying with the round and are then held to the limits in
 * GameConfig.
 */
#include "economy/wave_enemy_data.h"

#include <algorithm>
#include <string>

#include "core/data_table.h"
#include "core/game_config.h"
#include "core/level_table_lookup.h"
#include "economy/level_sequence.h"

namespace convoy {
namespace {

constexpr int kMostEnemiesOnScreen = 100;
constexpr int kMostEnemiesInAWave = 1000;

using EnemyId = EnemyEnums::EnemyId;

std::string KindName(EnemyId kind) { return std::string(EnemyEnums::GetKey(kind)); }

}  // namespace

// An entry of 10 that grows gives 30 at round 3, unless MaxEnemyIncreased is lower. The limit does
// not touch an entry that does not grow. Rounds below 1 count as 1.
int WaveProperty::ScaledAmount(int levelRound) const {
    if (!IsIncreaseEachLevelRound) return EnemyAmount;
    // Multiplied as long long, so a high round cannot overflow an int before the limit is applied.
    const long long grown = static_cast<long long>(EnemyAmount) * std::max(1, levelRound);
    return static_cast<int>(std::min<long long>(grown, GameConfig::MaxEnemyIncreased));
}

// The pointer leads into wave_properties and is no longer valid once that vector is changed or
// destroyed.
const WaveProperty* WaveEnemyData::GetWave(int waveIndex) const {
    return LevelTableLookup(std::span<const WaveProperty>(wave_properties), waveIndex,
                            &WaveProperty::WaveIndex);
}

int WaveEnemyData::LiveCap(int levelRound) const {
    const long long grown = static_cast<long long>(MaxEnemyOnScreen) * std::max(1, levelRound);
    return static_cast<int>(std::min<long long>(grown, GameConfig::MaxEnemyOnScreen));
}

int WaveEnemyData::TotalEnemies(int levelRound) const {
    int total = 0;
    for (const WaveProperty& entry : wave_properties) total += entry.ScaledAmount(levelRound);
    return total;
}

WaveEnemyDataGroup WaveEnemyDataGroup::Load(const std::filesystem::path& file) {
    std::vector<WaveEnemyData> levels;
    LevelSequence level_numbers("WaveLevel", 1, LevelSequence::Open);
    ReadDataTable(file, [&](const DataEntry& entry) {
        WaveEnemyData level;
        level.WaveLevel = level_numbers.Next(entry);
        level.MaxEnemyOnScreen = entry.IntWithin("MaxEnemyOnScreen", 1, kMostEnemiesOnScreen);
        // Made anew for each wave level, so WaveIndex starts at 1 again, while level_numbers runs
        // on through the whole file.
        LevelSequence indices("WaveIndex", 1, LevelSequence::Open);
        entry.Entries("Waves", [&](const DataEntry& wave) {
            WaveProperty property;
            property.WaveIndex = indices.Next(wave);
            property.EnemyId = static_cast<EnemyId>(wave.Choice("EnemyId", EnemyEnums::KindKeys()));
            property.EnemyAmount = wave.IntWithin("EnemyAmount", 1, kMostEnemiesInAWave);
            property.IsIncreaseEachLevelRound = wave.Bool("IsIncreaseEachLevelRound");
            if (!level.wave_properties.empty()) {
                // The entry being read has not been added yet, so front() is the first entry of
                // this level and sets the kind for the rest.
                const EnemyId kind = level.wave_properties.front().EnemyId;
                if (property.EnemyId != kind) {
                    wave.Fail("\"EnemyId\" must be " + KindName(kind) + ", the kind of the wave level, got " +
                              KindName(property.EnemyId));
                }
                if (!property.IsIncreaseEachLevelRound) {
                    // The first entry may keep a fixed size; the ones after it must grow with the
                    // round.
                    wave.Fail("\"IsIncreaseEachLevelRound\" must be true for an entry after the first");
                }
            } else if (!levels.empty() && levels.back().wave_properties.front().EnemyId == property.EnemyId &&
                       !property.IsIncreaseEachLevelRound) {
                // levels.back() is still the previous wave level here, because the current one is
                // added only after its entries are read. If that level begins with Virus and this
                // one does too, this one's first entry must be scaled; a change of kind lifts the
                // rule.
                wave.Fail("\"IsIncreaseEachLevelRound\" must be true: the previous wave level spawns " +
                          KindName(property.EnemyId) + " too");
            }
            level.wave_properties.push_back(property);
        });
        levels.push_back(std::move(level));
    });
    return WaveEnemyDataGroup(std::move(levels));
}

const WaveEnemyData* WaveEnemyDataGroup::GetData(int waveLevel) const {
    return LevelTableLookup(std::span<const WaveEnemyData>(waveEnemyData_), waveLevel,
                            &WaveEnemyData::WaveLevel);
}

}  // namespace convoy
