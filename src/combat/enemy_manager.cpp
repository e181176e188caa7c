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

void EnemyManager::awake() {
    Singleton::awake();
    const GameData* data = GameData::InstanceAwake();
    waves_ = data != nullptr ? &data->WaveEnemyDataGroup : &noWaves_;
}

void EnemyManager::start() {
    time_instance_enemy = DefaultTimeInstanceEnemy;
    default_position_instance_enemy = SpawnCentre();
    if (const WaveFlow* flow = WaveFlow::InstanceAwake()) bounds = flow->bounds;
    current_wave_index = 1;
    current_wave_level = 1;
    IsReady = PlayerData::IsTutorialCompleted(HowToPlayGame);
    RefreshData();
    RefreshLevelRound();
}

platform::Vector3 EnemyManager::SpawnCentre() const {
    if (const platform::SceneObject* centre = transform_start_instance_enemy.get()) {
        return centre->transform().position();
    }
    return transform().position();
}

const std::vector<IEnemy*>& EnemyManager::Snapshot() {
    pass_.assign(enemies_.begin(), enemies_.end());
    return pass_;
}

void EnemyManager::update() {
    if (!IsReady) return;
    for (IEnemy* enemy : Snapshot()) enemy->IUpdate();
    if (size >= MaxEnemyOnScreen) return;
    // While the live cap holds, the timer stands; otherwise it runs, so a spawn the budget held back comes at
    // once when allowed.
    current_time_instance_enemy += engine().time().deltaTime();
    if (current_time_instance_enemy > time_instance_enemy &&
        current_number_enemy_instance_in_a_wave < MaxSizeEnemy &&
        current_size_enemy_instanced_during_waves < total_enemy_in_the_wave) {
        current_time_instance_enemy = 0.0f;
        SpawnEnemy(current_enemy_id);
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

void EnemyManager::SpawnEnemy(EnemyId kind) {
    const Variant drawn = DrawVariant(kind);
    platform::SceneObject* object =
        PoolExtension::GetPool(EnemyEnums::GetPoolEnemy(drawn.kind, drawn.variant), false);
    ++current_size_enemy_instanced_during_waves;
    EnemyBehaviour* enemy = object != nullptr ? object->getComponent<EnemyBehaviour>() : nullptr;
    if (enemy != nullptr) {
        enemy->Init(*this, SpawnPosition(drawn.kind));
        Register(*enemy);
        object->setActive(true);
    }
    ++current_number_enemy_instance_in_a_wave;
    if (current_number_enemy_instance_in_a_wave == MaxSizeEnemy) {
        ++current_wave_index;
        const WaveProperty* last = current_wave_data != nullptr && !current_wave_data->wave_properties.empty()
                                       ? &current_wave_data->wave_properties.back()
                                       : nullptr;
        if (last != nullptr && last->WaveIndex >= current_wave_index) RefreshLevelRound();
    }
    // Counted only after the budget moved on: the missing enemy may end the wave level, which reloads it.
    if (enemy == nullptr) CountDestroyed();
}

platform::Vector3 EnemyManager::SpawnPosition(EnemyId kind) const {
    platform::Random& dice = platform::Dice();
    float half_width = max_range_x_instance_enemy_position / 2.0f;
    if (kind == EnemyId::Boss) {
        half_width =
            std::max(0.0f, max_range_x_instance_enemy_position - range_x_position_change_direction) / 2.0f;
    }
    const float half_height = max_range_y_instance_enemy_position / 2.0f;
    return {default_position_instance_enemy.x + dice.range(-half_width, half_width),
            default_position_instance_enemy.y + dice.range(-half_height, half_height), 0.0f};
}

void EnemyManager::Register(IEnemy& enemy) {
    if (std::ranges::find(enemies_, &enemy) != enemies_.end()) return;
    enemies_.push_back(&enemy);
    size = static_cast<int>(enemies_.size());
}

void EnemyManager::UnRegister(IEnemy& enemy) {
    std::erase(enemies_, &enemy);
    size = static_cast<int>(enemies_.size());
}

void EnemyManager::RemoveLevel() {
    for (IEnemy* enemy : Snapshot()) enemy->Remove();
    enemies_.clear();
    size = 0;
}

float EnemyManager::GetLimitXLeftInstanceEnemy() const {
    return default_position_instance_enemy.x - max_range_x_instance_enemy_position / 2.0f;
}

float EnemyManager::GetLimitYRightInstanceEnemy() const {
    return default_position_instance_enemy.x + max_range_x_instance_enemy_position / 2.0f;
}

platform::Vector3 EnemyManager::GetMiddlePositionScreenEnemy() const {
    if (const platform::SceneObject* middle = transform_middle_position_enemy.get()) {
        return middle->transform().position();
    }
    return {};
}

}  // namespace convoy
