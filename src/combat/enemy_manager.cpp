/*
 * Steps the live enemies each frame, then lets a timer release the next one from its pool, and
 * later in the frame runs their drawing pass. SpawnEnemy registers what it places, UnRegister and
 * RemoveLevel take enemies out again, and size_ follows the list so that the live cap holds.
 * Spawning moves on the counters that RefreshData and RefreshLevelRound load, so start runs both
 * before the first update. The hit receivers are added and dropped along with the live list.
 */
#include "combat/enemy_manager.h"

#include <algorithm>

#include "combat/boss_enemy.h"
#include "combat/enemy_behaviour.h"
#include "combat/wave_flow.h"
#include "core/pool_extension.h"
#include "economy/game_data.h"
#include "economy/player_data.h"
#include "platform/services.h"
#include "platform/transform.h"

namespace convoy {

using EnemyId = EnemyEnums::EnemyId;

// waves_ points at the game's table or at the empty noWaves_, so after this the counting code can
// use it without a null check.
void EnemyManager::awake() {
    Singleton::awake();
    const GameData* data = GameData::InstanceAwake();
    waves_ = data != nullptr ? &data->WaveEnemyDataGroup : &noWaves_;
}

// RefreshData must precede RefreshLevelRound, which looks up its entry in the wave data just
// loaded. The spawn centre is read once, so moving that object later does not move the spawns.
void EnemyManager::start() {
    timeInstanceEnemy_ = DefaultTimeInstanceEnemy;
    defaultPositionInstanceEnemy_ = SpawnCentre();
    if (const WaveFlow* flow = WaveFlow::InstanceAwake()) bounds = flow->bounds;
    currentWaveIndex_ = 1;
    currentWaveLevel_ = 1;
    isReady_ = PlayerData::IsTutorialCompleted(HowToPlayGame);
    RefreshData();
    RefreshLevelRound();
}

platform::Vector3 EnemyManager::SpawnCentre() const {
    if (const platform::SceneObject* centre = transform_start_instance_enemy.get()) {
        return centre->transform().position();
    }
    return transform().position();
}

// Fills one shared buffer and returns a reference to it. A second call overwrites the list being
// walked, so an enemy's step must not start another pass, RemoveLevel included.
const std::vector<IEnemy*>& EnemyManager::Snapshot() {
    pass_.assign(enemies_.begin(), enemies_.end());
    return pass_;
}

void EnemyManager::update() {
    if (!isReady_) return;
    for (IEnemy* enemy : Snapshot()) enemy->IUpdate();
    if (size_ >= maxEnemyOnScreen_) return;
    // While the live cap holds, the timer stands; otherwise it runs, so a spawn the budget held back comes at
    // once when allowed.
    currentTimeInstanceEnemy_ += engine().time().deltaTime();
    // Two limits apply at once: an entry with budget left still stops when the wave level's total
    // is reached.
    if (currentTimeInstanceEnemy_ > timeInstanceEnemy_ && enemiesInstancedInWave_ < maxSizeEnemy_ &&
        enemiesInstancedInWaves_ < totalEnemyInTheWave_) {
        currentTimeInstanceEnemy_ = 0.0f;
        SpawnEnemy(currentEnemyId_);
    }
}

void EnemyManager::lateUpdate() {
    for (IEnemy* enemy : Snapshot()) {
        // An enemy an earlier one took along (none do yet) is no longer listed.
        if (std::ranges::find(enemies_, enemy) != enemies_.end()) enemy->IRenderer();
    }
}

namespace {

struct Variant {
    EnemyId kind;
    int variant;
};

Variant DrawVariant(EnemyId kind) {
    platform::Random& dice = platform::Dice();
    if (kind == EnemyId::Boss) {
        // Boss_2 one time in three, else Boss_1.
        return {kind, dice.range(0, 3) == 0 ? static_cast<int>(EnemyEnums::BossEnemyId::Boss_2)
                                            : static_cast<int>(EnemyEnums::BossEnemyId::Boss_1)};
    }
    // Any variant alike; with no kind named, a virus.
    if (kind != EnemyId::Rock && kind != EnemyId::Trap) kind = EnemyId::Virus;
    return {kind, dice.range(0, EnemyEnums::VariantCount(kind))};
}

}  // namespace

// A spawn counts against both limits even when the pool yields no usable enemy; CountDestroyed
// then settles it, so the wave level can still end.
void EnemyManager::SpawnEnemy(EnemyId kind) {
    const Variant drawn = DrawVariant(kind);
    platform::SceneObject* object =
        PoolExtension::GetPool(EnemyEnums::GetPoolEnemy(drawn.kind, drawn.variant), false);
    ++enemiesInstancedInWaves_;
    EnemyBehaviour* enemy = object != nullptr ? object->getComponent<EnemyBehaviour>() : nullptr;
    if (enemy != nullptr) {
        enemy->Init(*this, SpawnPosition(drawn.kind));
        Register(*enemy);
        if (HitReceiverOn(*object) == nullptr) hitReceivers_.push_back({enemy, object, enemy});
        object->setActive(true);
    }
    ++enemiesInstancedInWave_;
    // Equality holds on the spawn that uses up the budget. The check on the last entry relies on
    // it carrying the highest WaveIndex. Past it nothing is loaded, and the spent budget stops
    // spawning until an enemy is owed again or the wave level ends.
    if (enemiesInstancedInWave_ == maxSizeEnemy_) {
        ++currentWaveIndex_;
        const WaveProperty* last = currentWaveData_ != nullptr && !currentWaveData_->wave_properties.empty()
                                       ? &currentWaveData_->wave_properties.back()
                                       : nullptr;
        if (last != nullptr && last->WaveIndex >= currentWaveIndex_) RefreshLevelRound();
    }
    // Counted only after the budget moved on: the missing enemy may end the wave level, which reloads it.
    if (enemy == nullptr) CountDestroyed();
}

// By default x falls within 3.5 of the centre and y within 0.5, while a boss gets (7 - 3) / 2 = 2
// on x. The max stops a narrowing wider than the area from giving a negative half width.
platform::Vector3 EnemyManager::SpawnPosition(EnemyId kind) const {
    platform::Random& dice = platform::Dice();
    float half_width = max_range_x_instance_enemy_position / 2.0f;
    if (kind == EnemyId::Boss) {
        half_width =
            std::max(0.0f, max_range_x_instance_enemy_position - range_x_position_change_direction) / 2.0f;
    }
    const float half_height = max_range_y_instance_enemy_position / 2.0f;
    return {defaultPositionInstanceEnemy_.x + dice.range(-half_width, half_width),
            defaultPositionInstanceEnemy_.y + dice.range(-half_height, half_height), 0.0f};
}

void EnemyManager::Register(IEnemy& enemy) {
    if (std::ranges::find(enemies_, &enemy) != enemies_.end()) return;
    enemies_.push_back(&enemy);
    size_ = static_cast<int>(enemies_.size());
}

IHit* EnemyManager::HitReceiverOn(const platform::SceneObject& object) const {
    for (const HitReceiver& entry : hitReceivers_) {
        if (entry.object == &object) return entry.receiver;
    }
    return nullptr;
}

// Drops the enemy from both lists together, so HitReceiverOn stops answering for an object that
// has left the field. An unlisted enemy changes nothing.
void EnemyManager::UnRegister(IEnemy& enemy) {
    std::erase(enemies_, &enemy);
    std::erase_if(hitReceivers_, [&enemy](const HitReceiver& entry) { return entry.enemy == &enemy; });
    size_ = static_cast<int>(enemies_.size());
}

void EnemyManager::RemoveLevel() {
    for (IEnemy* enemy : Snapshot()) enemy->Remove();
    enemies_.clear();
    hitReceivers_.clear();
    size_ = 0;
}

float EnemyManager::GetLimitXLeftInstanceEnemy() const {
    return defaultPositionInstanceEnemy_.x - max_range_x_instance_enemy_position / 2.0f;
}

// The right edge on x, despite the Y in the name: 3.5 past the centre by default.
float EnemyManager::GetLimitYRightInstanceEnemy() const {
    return defaultPositionInstanceEnemy_.x + max_range_x_instance_enemy_position / 2.0f;
}

platform::Vector3 EnemyManager::GetMiddlePositionScreenEnemy() const {
    if (const platform::SceneObject* middle = transform_middle_position_enemy.get()) {
        return middle->transform().position();
    }
    return {};
}

}  // namespace convoy
