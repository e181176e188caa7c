#include "combat/boss_enemy.h"

#include <cmath>

#include "combat/camera_manager.h"
#include "combat/enemy_manager.h"
#include "platform/services.h"

namespace convoy {

void BossEnemy::Init(EnemyManager& manager, platform::Vector3 startPosition) {
    EnemyBehaviour::Init(manager, startPosition);
    middle_position = manager.GetMiddlePositionScreenEnemy();
    target_position = middle_position;
    SetLevelRoundFull();
}

void BossEnemy::PickTarget() {
    const EnemyManager& manager = *Manager();
    target_position.x =
        platform::Dice().range(manager.GetLimitXLeftInstanceEnemy(), manager.GetLimitYRightInstanceEnemy());
    target_position.y = middle_position.y + platform::Dice().range(-TargetRangeY, TargetRangeY);
    target_position.z = middle_position.z;
}

void BossEnemy::IUpdate() {
    if (!BeginStep()) return;
    const float dx = target_position.x - position.x;
    const float dy = target_position.y - position.y;
    if (std::hypot(dx, dy) <= TargetReach) PickTarget();
    const float to_x = target_position.x - position.x;
    const float to_y = target_position.y - position.y;
    const float distance = std::hypot(to_x, to_y);
    if (distance <= speed_moving) {
        position.x = target_position.x;
        position.y = target_position.y;
    } else if (distance > 0.0f) {
        position.x += to_x / distance * speed_moving;
        position.y += to_y / distance * speed_moving;
    }
    EndStep();
}

void BossEnemy::IRenderer() {
    if (IsRenderer) ApplyStep();
}

void BossEnemy::OnBreak() {
    EnemyBehaviour::OnBreak();
    if (CameraManager* camera = CameraManager::Instance()) camera->FxShakeCamera();
    ShowBreak(PoolEnums::PoolId::FxTrapExplode, AudioEnums::SoundId::FxBossEnemyExplode);
}

}  // namespace convoy
