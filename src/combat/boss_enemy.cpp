#include "combat/boss_enemy.h"

#include <algorithm>
#include <cmath>

#include "combat/camera_manager.h"
#include "combat/enemy_manager.h"
#include "platform/physics/collider_2d.h"
#include "platform/services.h"

namespace convoy {

void BossEnemy::Init(EnemyManager& manager, platform::Vector3 startPosition) {
    EnemyBehaviour::Init(manager, startPosition);
    middle_position = manager.GetMiddlePositionScreenEnemy();
    target_position = middle_position;
    target_position.y = FieldHeight(target_position.y);
    SetLevelRoundFull();
}

float BossEnemy::FieldHeight(float y) const {
    // A boss that drifted into the death box would end the round with no kill and no penalty: it roams
    // the fight, it never gets past the guns. As the board grows its front row moves up, and so does the
    // lowest point the boss may go to.
    const ScreenBounds& bounds = Manager()->Bounds();
    float reach = 0.0f;
    if (const auto* body = getComponent<platform::CircleCollider2D>()) reach = body->radius();
    const float lowest = bounds.YFrontLine + reach + FrontLineRoom;
    return std::min(std::max(y, lowest), bounds.YHitLine);
}

void BossEnemy::PickTarget() {
    const EnemyManager& manager = *Manager();
    target_position.x =
        platform::Dice().range(manager.GetLimitXLeftInstanceEnemy(), manager.GetLimitYRightInstanceEnemy());
    target_position.y = FieldHeight(middle_position.y + platform::Dice().range(-TargetRangeY, TargetRangeY));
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
