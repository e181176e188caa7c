#include "combat/virus_enemy.h"

#include "combat/enemy_manager.h"
#include "platform/services.h"

namespace convoy {

void VirusEnemy::Init(EnemyManager& manager, platform::Vector3 startPosition) {
    EnemyBehaviour::Init(manager, startPosition);
    direction_up_down = direction_up_down == Direction::Down ? Direction::Up : Direction::Down;
    switch (direction_left_right) {
        case Direction::Left:
            direction_left_right = Direction::Right;
            break;
        case Direction::Right:
            direction_left_right = Direction::Left;
            break;
        default:
            direction_left_right = platform::Dice().range(0, 2) == 0 ? Direction::Left : Direction::Right;
            break;
    }
    SetLevelRoundRandomBelow();
}

void VirusEnemy::IUpdate() {
    if (!BeginStep()) return;
    position.y += direction_up_down == Direction::Up ? speed_moving : -speed_moving;
    position.x += direction_left_right == Direction::Left ? -speed_moving : speed_moving;
    const ScreenBounds& bounds = Manager()->Bounds();
    if (bounds.IsOutsideRight(position.x)) direction_left_right = Direction::Left;
    if (bounds.IsOutsideLeft(position.x)) direction_left_right = Direction::Right;
    EndStep();
}

void VirusEnemy::IRenderer() {
    if (!IsRenderer || !ApplyStep()) return;
    if (Manager()->Bounds().IsOutsideBottom(position.y)) AlterRefresh();
}

void VirusEnemy::OnBreak() {
    EnemyBehaviour::OnBreak();
    ShowBreak(PoolEnums::PoolId::FxVirusExplode, AudioEnums::SoundId::FxVirusEnemyExplode);
}

void VirusEnemy::ReturnToPools() {
    EnemyBehaviour::ReturnToPools();
    // A virus taken from the pool always starts downward with a fresh sideways direction.
    direction_up_down = Direction::None;
    direction_left_right = Direction::None;
}

}  // namespace convoy
