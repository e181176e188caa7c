/*
 * Steps an enemy that only falls: IUpdate lowers the position, and IRenderer applies it and calls
 * AlterRefresh below the bottom edge. Breaking adds a camera shake to the blast.
 */
#include "combat/trap_enemy.h"

#include "combat/camera_manager.h"
#include "combat/enemy_manager.h"

namespace convoy {

void TrapEnemy::Init(EnemyManager& manager, platform::Vector3 startPosition) {
    EnemyBehaviour::Init(manager, startPosition);
    SetLevelRoundFull();
    Look().RestartThrob();
}

void TrapEnemy::IUpdate() {
    if (!BeginStep()) return;
    position_.y -= speedMoving_;
    EndStep();
}

void TrapEnemy::IRenderer() {
    // Comes before the early return, so the look advances even on calls where no step is applied.
    AdvanceLook();
    if (!isRenderer_ || !ApplyStep()) return;
    if (Manager()->Bounds().IsOutsideBottom(position_.y)) AlterRefresh();
}

void TrapEnemy::OnHit(double damage, int damageUnit) {
    EnemyBehaviour::OnHit(damage, damageUnit);
    Look().RestartThrob();
}

void TrapEnemy::OnBreak() {
    EnemyBehaviour::OnBreak();
    if (CameraManager* camera = CameraManager::Instance()) camera->FxShakeCamera();
    ShowBreak(PoolEnums::PoolId::FxTrapExplode, AudioEnums::SoundId::FxTrapEnemyExplode);
}

}  // namespace convoy
