#pragma once

#include <vector>

#include "combat/i_enemy.h"
#include "combat/i_hit.h"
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
    // position and the origin when unset), the spawn area's size_, and how much narrower bosses spawn.
    platform::ObjectRef<platform::SceneObject> transform_start_instance_enemy;
    platform::ObjectRef<platform::SceneObject> transform_middle_position_enemy;
    float max_range_x_instance_enemy_position = 7.0f;
    float max_range_y_instance_enemy_position = 1.0f;
    float range_x_position_change_direction = 3.0f;
    // The view's bounds the enemies test; the wave flow hands its own over at start.
    ScreenBounds bounds;

    void RefreshSateGame(bool is_ready) { isReady_ = is_ready; }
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

    bool Ready() const { return isReady_; }
    int Size() const { return size_; }
    int WaveLevel() const { return currentWaveLevel_; }
    // The wave levels of one round.
    int LastWaveLevel() const { return waves_ != nullptr ? waves_->LastWaveLevel() : 0; }
    int WaveIndex() const { return currentWaveIndex_; }
    int Destroyed() const { return currentNumberEnemyDestroyed_; }
    int TotalInWave() const { return totalEnemyInTheWave_; }
    int SpawnedInWave() const { return enemiesInstancedInWaves_; }
    int SpawnedAgainstBudget() const { return enemiesInstancedInWave_; }
    int SpawnBudget() const { return maxSizeEnemy_; }
    int LiveCap() const { return maxEnemyOnScreen_; }
    EnemyEnums::EnemyId CurrentEnemyId() const { return currentEnemyId_; }
    const std::vector<IEnemy*>& LiveEnemies() const { return enemies_; }
    // What takes the hit for a live enemy's object: bullets strike every frame, and this answers from the
    // spawn list rather than searching the object's components. None for an object no enemy spawned on.
    IHit* HitReceiverOn(const platform::SceneObject& object) const;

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
    struct HitReceiver {
        const IEnemy* enemy;
        const platform::SceneObject* object;
        IHit* receiver;
    };
    std::vector<HitReceiver> hitReceivers_;
    int size_ = 0;
    int maxSizeEnemy_ = 0;
    int maxEnemyOnScreen_ = 0;
    int enemiesInstancedInWaves_ = 0;
    int enemiesInstancedInWave_ = 0;
    int totalEnemyInTheWave_ = 0;
    float currentTimeInstanceEnemy_ = 0.0f;
    float timeInstanceEnemy_ = DefaultTimeInstanceEnemy;
    platform::Vector3 defaultPositionInstanceEnemy_;
    int currentNumberEnemyDestroyed_ = 0;
    const WaveEnemyData* currentWaveData_ = nullptr;
    EnemyEnums::EnemyId currentEnemyId_ = EnemyEnums::EnemyId::None;
    int currentWaveIndex_ = 1;
    int currentWaveLevel_ = 1;
    bool isReady_ = false;
};

}  // namespace convoy
