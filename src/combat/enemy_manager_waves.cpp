// The counting half of the enemy manager: what a wave level holds, what each entry may spawn, and when a
// wave level and a level round end.
#include "combat/enemy_manager.h"
#include "combat/wave_flow.h"
#include "economy/player_data.h"
#include "platform/saturating.h"

namespace convoy {

namespace {

int LevelRound() { return std::max(1, PlayerData::LevelRound); }

}  // namespace

void EnemyManager::RefreshData() {
    current_size_enemy_instanced_during_waves = 0;
    current_wave_data = waves_->GetData(current_wave_level);
    const int round = LevelRound();
    MaxEnemyOnScreen = current_wave_data != nullptr ? current_wave_data->LiveCap(round) : 0;
    total_enemy_in_the_wave = current_wave_data != nullptr ? current_wave_data->TotalEnemies(round) : 0;
    current_number_enemy_destroyed = 0;
}

void EnemyManager::RefreshLevelRound() {
    const WaveProperty* entry =
        current_wave_data != nullptr ? current_wave_data->GetWave(current_wave_index) : nullptr;
    if (entry == nullptr) return;
    const int amount = entry->ScaledAmount(LevelRound());
    if (entry->EnemyId != current_enemy_id) {
        current_number_enemy_instance_in_a_wave = 0;
        MaxSizeEnemy = amount;
    } else if (entry->IsIncreaseEachLevelRound) {
        MaxSizeEnemy = amount + MaxSizeEnemy;
    } else {
        MaxSizeEnemy = entry->EnemyAmount;
    }
    current_enemy_id = entry->EnemyId;
}

void EnemyManager::AlterDestroyEnemy(IEnemy& enemy) {
    UnRegister(enemy);
    if (enemy.GetEnemyId() != current_enemy_id) return;
    CountDestroyed();
}

void EnemyManager::CountDestroyed() {
    ++current_number_enemy_destroyed;
    if (current_number_enemy_destroyed < total_enemy_in_the_wave) return;
    current_wave_index = 1;
    ++current_wave_level;
    if (current_wave_level > waves_->LastWaveLevel()) {
        current_wave_level = 1;
        PlayerData::LevelRound = platform::SaturatingAdd(PlayerData::LevelRound, 1);
        PlayerData::SaveLevelRound();
        PlayerData::SaveHighLevelRound();
        if (WaveFlow* flow = WaveFlow::Instance()) flow->EnableNextGame();
    }
    RefreshData();
    RefreshLevelRound();
}

void EnemyManager::AlterRefreshEnemy(IEnemy& enemy) {
    UnRegister(enemy);
    --current_size_enemy_instanced_during_waves;
    --current_number_enemy_instance_in_a_wave;
}

void EnemyManager::ReloadLevel(int level_wave) {
    if (PlayerData::LevelRound < level_wave) return;
    PlayerData::LevelRound = level_wave;
    PlayerData::SaveLevelRound();
    PlayerData::SaveHighLevelRound();
    current_enemy_id = EnemyEnums::EnemyId::None;
    current_wave_index = 1;
    current_wave_level = 1;
    RefreshData();
    RefreshLevelRound();
}

}  // namespace convoy
