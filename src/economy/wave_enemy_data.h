#pragma once

#include <filesystem>
#include <vector>

#include "economy/enemy_enums.h"

namespace convoy {

// One wave entry: a batch of enemies of one kind.
struct WaveProperty {
    int WaveIndex = 1;
    EnemyEnums::EnemyId EnemyId = EnemyEnums::EnemyId::Virus;
    int EnemyAmount = 0;
    bool IsIncreaseEachLevelRound = false;

    // The entry's size at a level round: grown with the round (up to GameConfig::MaxEnemyIncreased) when
    // it is scaled, its base amount otherwise.
    int ScaledAmount(int levelRound) const;
};

// One wave level: its entries by WaveIndex from 1, and the base cap on live enemies.
struct WaveEnemyData {
    int WaveLevel = 1;
    std::vector<WaveProperty> wave_properties;
    int MaxEnemyOnScreen = 1;

    // The entry with that index; the last entry above the table, the first otherwise. Null when empty.
    const WaveProperty* GetWave(int waveIndex) const;
    // The live cap at a level round: base × round, at most GameConfig::MaxEnemyOnScreen.
    int LiveCap(int levelRound) const;
    // Every entry's scaled amount, added up.
    int TotalEnemies(int levelRound) const;
};

// The wave levels in order (waves.json).
class WaveEnemyDataGroup {
  public:
    static constexpr const char* FileName = "waves.json";

    WaveEnemyDataGroup() = default;
    explicit WaveEnemyDataGroup(std::vector<WaveEnemyData> levels) : waveEnemyData_(std::move(levels)) {}

    // Wave levels 1, 2, ... and in each the entries 1, 2, ...; amounts and caps at least 1. Every wave level
    // must be able to clear: one kind per wave level, every entry after the first scaled, and a wave level
    // that goes on with the previous one's kind starts with a scaled entry (an unscaled one would shrink
    // the spawn budget below what was already spawned).
    static WaveEnemyDataGroup Load(const std::filesystem::path& file);

    // The wave level with that number; the last one above the table, the first otherwise. Null when empty.
    const WaveEnemyData* GetData(int waveLevel) const;
    // The highest wave level number; 0 when empty.
    int LastWaveLevel() const { return waveEnemyData_.empty() ? 0 : waveEnemyData_.back().WaveLevel; }
    const std::vector<WaveEnemyData>& Levels() const { return waveEnemyData_; }

  private:
    std::vector<WaveEnemyData> waveEnemyData_;
};

}  // namespace convoy
