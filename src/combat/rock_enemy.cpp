#include "combat/rock_enemy.h"

#include "combat/enemy_manager.h"

namespace convoy {

using Direction = DirectionEnums::DirectionId;

void RockEnemy::Init(EnemyManager& manager, platform::Vector3 startPosition) {
    EnemyBehaviour::Init(manager, startPosition);
    DirectionId = Direction::None;
    if (position.x < manager.GetLimitXLeftInstanceEnemy()) DirectionId = Direction::Right;
    if (position.x > manager.GetLimitYRightInstanceEnemy()) DirectionId = Direction::Left;
    SetLevelRoundRandomBelow();
}

void RockEnemy::IUpdate() {
    if (!BeginStep()) return;
    position.y -= speed_moving;
    if (DirectionId == Direction::Right) position.x += speed_moving;
    if (DirectionId == Direction::Left) position.x -= speed_moving;
    EndStep();
}

void RockEnemy::IRenderer() {
    if (!IsRenderer || !ApplyStep()) return;
    if (Manager()->Bounds().IsOutsideBottom(position.y)) AlterDestroy();
}

void RockEnemy::OnBreak() {
    EnemyBehaviour::OnBreak();
    ShowBreak(PoolEnums::PoolId::FxTrapExplode, AudioEnums::SoundId::FxRockEnemyExplode);
}

}  // namespace convoy
