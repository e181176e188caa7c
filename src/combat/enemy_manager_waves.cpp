// The counting half of the enemy manager: what a wave level holds, what each entry may spawn, and when a
// wave level and a level round end.
#include "combat/enemy_manager.h"
#include "combat/wave_flow.h"
#include "economy/player_data.h"
#include "platform/saturating.h"

namespace convoy {

namespace {

// Clamped to 1, so amounts are not scaled by a zero or negative round.
int LevelRound() { return std::max(1, PlayerData::LevelRound); }

}  // namespace

// A level without data gets a live cap of 0, which makes update return before its spawn test. The
// entry's own count is left to RefreshLevelRound.
void EnemyManager::RefreshData() {
    enemiesInstancedInWaves_ = 0;
    currentWaveData_ = waves_->GetData(currentWaveLevel_);
    const int round = LevelRound();
    maxEnemyOnScreen_ = currentWaveData_ != nullptr ? currentWaveData_->LiveCap(round) : 0;
    totalEnemyInTheWave_ = currentWaveData_ != nullptr ? currentWaveData_->TotalEnemies(round) : 0;
    currentNumberEnemyDestroyed_ = 0;
}

void EnemyManager::RefreshLevelRound() {
    const WaveProperty* entry =
        currentWaveData_ != nullptr ? currentWaveData_->GetWave(currentWaveIndex_) : nullptr;
    if (entry == nullptr) return;
    const int amount = entry->ScaledAmount(LevelRound());
    if (entry->EnemyId != currentEnemyId_) {
        enemiesInstancedInWave_ = 0;
        maxSizeEnemy_ = amount;
    } else if (entry->IsIncreaseEachLevelRound) {
        // The same kind again keeps its running count, so the new amount goes on top: after 5 of
        // 5, an amount of 3 makes the budget 8 and three more spawn.
        maxSizeEnemy_ = amount + maxSizeEnemy_;
    } else {
        maxSizeEnemy_ = entry->EnemyAmount;
    }
    currentEnemyId_ = entry->EnemyId;
}

// Unregisters first, so an enemy of another kind still frees its place under the live cap.
void EnemyManager::AlterDestroyEnemy(IEnemy& enemy) {
    UnRegister(enemy);
    if (enemy.GetEnemyId() != currentEnemyId_) return;
    CountDestroyed();
}

void EnemyManager::CountDestroyed() {
    ++currentNumberEnemyDestroyed_;
    if (currentNumberEnemyDestroyed_ < totalEnemyInTheWave_) return;
    currentWaveIndex_ = 1;
    ++currentWaveLevel_;
    if (currentWaveLevel_ > waves_->LastWaveLevel()) {
        currentWaveLevel_ = 1;
        // The round must rise before RefreshData below, which scales the caps and totals by it.
        PlayerData::LevelRound = platform::SaturatingAdd(PlayerData::LevelRound, 1);
        PlayerData::SaveLevelRound();
        PlayerData::SaveHighLevelRound();
        if (WaveFlow* flow = WaveFlow::Instance()) flow->EnableNextGame();
    }
    RefreshData();
    RefreshLevelRound();
}

// Giving back both counts reopens both limits. The replacement is a new draw of the current kind,
// not this same enemy.
void EnemyManager::AlterRefreshEnemy(IEnemy& enemy) {
    UnRegister(enemy);
    --enemiesInstancedInWaves_;
    --enemiesInstancedInWave_;
}

void EnemyManager::ReloadLevel(int level_wave) {
    if (PlayerData::LevelRound < level_wave) return;
    PlayerData::LevelRound = level_wave;
    PlayerData::SaveLevelRound();
    PlayerData::SaveHighLevelRound();
    // With no current kind, the first entry counts as a change of kind, so its count restarts at 0
    // instead of adding to the old budget.
    currentEnemyId_ = EnemyEnums::EnemyId::None;
    currentWaveIndex_ = 1;
    currentWaveLevel_ = 1;
    RefreshData();
    RefreshLevelRound();
}

}  // namespace convoy
