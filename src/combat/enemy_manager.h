#pragma once

#include <vector>

#include "combat/i_enemy.h"
#include "combat/screen_bounds.h"
#include "core/singleton.h"
#include "economy/enemy_enums.h"
#include "economy/wave_enemy_data.h"
#include "platform/object_ref.h"
#include "platform/vector3.h"

namespace convoy {

class EnemyBehaviour;

// Spawns the waves, steps and draws every live enemy in one pass each, and counts a wave level down to
// its end. A level round runs through every wave level of the wave table; each wave level spawns its
// entries in order, each entry a batch of one kind, with at most a capped number of enemies alive.
class EnemyManager : public Singleton<EnemyManager> {
  public:
    // Seconds between two spawns.
    static constexpr float DefaultTimeInstanceEnemy = 0.5f;
    // The tutorial lesson whose end starts the waves.
    static constexpr int HowToPlayGame = 1;

    // Scene settings: the centre of the spawn area and the point the boss roams around (the manager's own
    // position and the origin when unset), the spawn area's size, and how much narrower bosses spawn.
    platform::ObjectRef<platform::SceneObject> transform_start_instance_enemy;
    platform::ObjectRef<platform::SceneObject> transform_middle_position_enemy;
    float max_range_x_instance_enemy_position = 7.0f;
    float max_range_y_instance_enemy_position = 1.0f;
    float range_x_position_change_direction = 3.0f;
    // The view's bounds the enemies test; the wave flow hands its own over at start.
    ScreenBounds bounds;

    void RefreshSateGame(bool is_ready) { IsReady = is_ready; }
    // Every live enemy back to its pool, uncounted.
    void RemoveLevel();
    // Starts the level round again from its first wave level, unless the player's round is below it.
    void ReloadLevel(int level_wave);
    void Register(IEnemy& enemy);
    void UnRegister(IEnemy& enemy);
    // The enemy is gone and counts toward the wave level when it is of the kind being spawned.
    void AlterDestroyEnemy(IEnemy& enemy);
    // The enemy left the screen and is owed again.
    void AlterRefreshEnemy(IEnemy& enemy);

    float GetLimitXLeftInstanceEnemy() const;
    float GetLimitYRightInstanceEnemy() const;
    platform::Vector3 GetMiddlePositionScreenEnemy() const;
    const ScreenBounds& Bounds() const { return bounds; }

    bool Ready() const { return IsReady; }
    int Size() const { return size; }
    int WaveLevel() const { return current_wave_level; }
    // The wave levels of one round.
    int LastWaveLevel() const { return waves_ != nullptr ? waves_->LastWaveLevel() : 0; }
    int WaveIndex() const { return current_wave_index; }
    int Destroyed() const { return current_number_enemy_destroyed; }
    int TotalInWave() const { return total_enemy_in_the_wave; }
    int SpawnedInWave() const { return current_size_enemy_instanced_during_waves; }
    int SpawnedAgainstBudget() const { return current_number_enemy_instance_in_a_wave; }
    int SpawnBudget() const { return MaxSizeEnemy; }
    int LiveCap() const { return MaxEnemyOnScreen; }
    EnemyEnums::EnemyId CurrentEnemyId() const { return current_enemy_id; }
    const std::vector<IEnemy*>& LiveEnemies() const { return enemies_; }

  protected:
    void awake() override;
    void start() override;
    void update() override;
    void lateUpdate() override;

  private:
    // Loads the current wave level's caps and totals.
    void RefreshData();
    // Loads the entry for the current wave index and its spawn budget.
    void RefreshLevelRound();
    void SpawnEnemy(EnemyEnums::EnemyId kind);
    platform::Vector3 SpawnPosition(EnemyEnums::EnemyId kind) const;
    // One more enemy of the wave level is done; the wave level ends when all are.
    void CountDestroyed();
    platform::Vector3 SpawnCentre() const;
    // The live list as it stood when a pass began, so enemies may leave it during the pass.
    const std::vector<IEnemy*>& Snapshot();

    const WaveEnemyDataGroup* waves_ = nullptr;
    WaveEnemyDataGroup noWaves_;
    std::vector<IEnemy*> enemies_;
    std::vector<IEnemy*> pass_;
    int size = 0;
    int MaxSizeEnemy = 0;
    int MaxEnemyOnScreen = 0;
    int current_size_enemy_instanced_during_waves = 0;
    int current_number_enemy_instance_in_a_wave = 0;
    int total_enemy_in_the_wave = 0;
    float current_time_instance_enemy = 0.0f;
    float time_instance_enemy = DefaultTimeInstanceEnemy;
    platform::Vector3 default_position_instance_enemy;
    int current_number_enemy_destroyed = 0;
    const WaveEnemyData* current_wave_data = nullptr;
    EnemyEnums::EnemyId current_enemy_id = EnemyEnums::EnemyId::None;
    int current_wave_index = 1;
    int current_wave_level = 1;
    bool IsReady = false;
};

}  // namespace convoy
