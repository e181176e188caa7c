#include "combat/trap_enemy.h"

#include "combat/camera_manager.h"
#include "combat/enemy_manager.h"

namespace convoy {

void TrapEnemy::Init(EnemyManager& manager, platform::Vector3 startPosition) {
    EnemyBehaviour::Init(manager, startPosition);
    SetLevelRoundFull();
}

void TrapEnemy::IUpdate() {
    if (!BeginStep()) return;
    position.y -= speed_moving;
    EndStep();
}

void TrapEnemy::IRenderer() {
    if (!IsRenderer || !ApplyStep()) return;
    if (Manager()->Bounds().IsOutsideBottom(position.y)) AlterRefresh();
}

void TrapEnemy::OnBreak() {
    EnemyBehaviour::OnBreak();
    if (CameraManager* camera = CameraManager::Instance()) camera->FxShakeCamera();
    ShowBreak(PoolEnums::PoolId::FxTrapExplode, AudioEnums::SoundId::FxTrapEnemyExplode);
}

}  // namespace convoy
