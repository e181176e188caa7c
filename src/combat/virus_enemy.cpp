/*
 * Steps an enemy that moves diagonally. Init sets the two directions, IUpdate moves along them and
 * turns at the field's sides, and IRenderer applies the step and calls AlterRefresh below the
 * bottom edge.
 */
#include "combat/virus_enemy.h"

#include "combat/enemy_manager.h"
#include "platform/services.h"

namespace convoy {

void VirusEnemy::Init(EnemyManager& manager, platform::Vector3 startPosition) {
    EnemyBehaviour::Init(manager, startPosition);
    // None becomes Down, so a first Init heads downward; another Init without ReturnToPools
    // between flips it to Up. The sideways direction flips likewise, and is drawn at random only
    // when unset.
    directionUpDown_ = directionUpDown_ == Direction::Down ? Direction::Up : Direction::Down;
    switch (directionLeftRight_) {
        case Direction::Left:
            directionLeftRight_ = Direction::Right;
            break;
        case Direction::Right:
            directionLeftRight_ = Direction::Left;
            break;
        default:
            directionLeftRight_ = platform::Dice().range(0, 2) == 0 ? Direction::Left : Direction::Right;
            break;
    }
    SetLevelRoundRandomBelow();
}

void VirusEnemy::IUpdate() {
    if (!BeginStep()) return;
    position_.y += directionUpDown_ == Direction::Up ? speedMoving_ : -speedMoving_;
    position_.x += directionLeftRight_ == Direction::Left ? -speedMoving_ : speedMoving_;
    const ScreenBounds& bounds = Manager()->Bounds();
    // Sets the direction instead of toggling it, so a virus still outside after one step keeps
    // heading inward rather than turning back out.
    if (bounds.IsOutsideRight(position_.x)) directionLeftRight_ = Direction::Left;
    if (bounds.IsOutsideLeft(position_.x)) directionLeftRight_ = Direction::Right;
    EndStep();
}

void VirusEnemy::IRenderer() {
    AdvanceLook();
    if (!isRenderer_ || !ApplyStep()) return;
    if (Manager()->Bounds().IsOutsideBottom(position_.y)) AlterRefresh();
}

void VirusEnemy::OnHit(double damage, int damageUnit) {
    EnemyBehaviour::OnHit(damage, damageUnit);
    Look().PlayHit();
}

void VirusEnemy::OnBreak() {
    EnemyBehaviour::OnBreak();
    ShowBreak(PoolEnums::PoolId::FxVirusExplode, AudioEnums::SoundId::FxVirusEnemyExplode);
}

void VirusEnemy::ReturnToPools() {
    EnemyBehaviour::ReturnToPools();
    // A virus taken from the pool always starts downward with a fresh sideways direction.
    directionUpDown_ = Direction::None;
    directionLeftRight_ = Direction::None;
}

}  // namespace convoy
