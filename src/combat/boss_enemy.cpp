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
    middlePosition_ = manager.GetMiddlePositionScreenEnemy();
    targetPosition_ = middlePosition_;
    targetPosition_.y = FieldHeight(targetPosition_.y);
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
    targetPosition_.x =
        platform::Dice().range(manager.GetLimitXLeftInstanceEnemy(), manager.GetLimitYRightInstanceEnemy());
    targetPosition_.y = FieldHeight(middlePosition_.y + platform::Dice().range(-TargetRangeY, TargetRangeY));
    targetPosition_.z = middlePosition_.z;
}

void BossEnemy::IUpdate() {
    if (!BeginStep()) return;
    const float dx = targetPosition_.x - position_.x;
    const float dy = targetPosition_.y - position_.y;
    if (std::hypot(dx, dy) <= TargetReach) PickTarget();
    const float to_x = targetPosition_.x - position_.x;
    const float to_y = targetPosition_.y - position_.y;
    const float distance = std::hypot(to_x, to_y);
    if (distance <= speedMoving_) {
        position_.x = targetPosition_.x;
        position_.y = targetPosition_.y;
    } else if (distance > 0.0f) {
        position_.x += to_x / distance * speedMoving_;
        position_.y += to_y / distance * speedMoving_;
    }
    EndStep();
}

void BossEnemy::IRenderer() {
    if (isRenderer_) ApplyStep();
}

void BossEnemy::OnBreak() {
    EnemyBehaviour::OnBreak();
    if (CameraManager* camera = CameraManager::Instance()) camera->FxShakeCamera();
    ShowBreak(PoolEnums::PoolId::FxTrapExplode, AudioEnums::SoundId::FxBossEnemyExplode);
}

}  // namespace convoy
