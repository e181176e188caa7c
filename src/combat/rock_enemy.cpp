/*
 * Steps a falling enemy: Init picks the slant, IUpdate moves the position, and IRenderer applies
 * it and tests the bottom edge.
 */
#include "combat/rock_enemy.h"

#include "combat/enemy_manager.h"

namespace convoy {

using Direction = DirectionEnums::DirectionId;

void RockEnemy::Init(EnemyManager& manager, platform::Vector3 startPosition) {
    EnemyBehaviour::Init(manager, startPosition);
    // Cleared first, so a start between the two limits falls straight even if an earlier Init
    // chose a side.
    DirectionId = Direction::None;
    if (position_.x < manager.GetLimitXLeftInstanceEnemy()) DirectionId = Direction::Right;
    if (position_.x > manager.GetLimitYRightInstanceEnemy()) DirectionId = Direction::Left;
    SetLevelRoundRandomBelow();
}

void RockEnemy::IUpdate() {
    if (!BeginStep()) return;
    position_.y -= speedMoving_;
    // Sideways speed equals falling speed, so the slant is 45 degrees.
    if (DirectionId == Direction::Right) position_.x += speedMoving_;
    if (DirectionId == Direction::Left) position_.x -= speedMoving_;
    EndStep();
}

void RockEnemy::IRenderer() {
    if (!isRenderer_ || !ApplyStep()) return;
    if (Manager()->Bounds().IsOutsideBottom(position_.y)) AlterDestroy();
}

void RockEnemy::OnBreak() {
    EnemyBehaviour::OnBreak();
    ShowBreak(PoolEnums::PoolId::FxTrapExplode, AudioEnums::SoundId::FxRockEnemyExplode);
}

}  // namespace convoy
