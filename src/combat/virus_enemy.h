#pragma once

#include "combat/enemy_behaviour.h"
#include "core/direction_enums.h"

namespace convoy {

// Drifts down and sideways, bouncing between the screen's sides; one that gets past the bottom comes again.
class VirusEnemy : public platform::ComponentOf<VirusEnemy, EnemyBehaviour> {
  public:
    using Direction = DirectionEnums::DirectionId;

    VirusEnemy(const EnemyData& data, EnemyEnums::VirusEnemyId variant)
        : ComponentOf(data), _VirusEnemyId(variant) {}

    void Init(EnemyManager& manager, platform::Vector3 startPosition) override;
    void IUpdate() override;
    void IRenderer() override;
    // The hit clip plays even when the hit itself is ignored.
    void OnHit(double damage, int damageUnit) override;

    Direction VerticalDirection() const { return directionUpDown_; }
    Direction SidewaysDirection() const { return directionLeftRight_; }

    EnemyEnums::VirusEnemyId _VirusEnemyId;  // NOLINT(bugprone-reserved-identifier): the design's name

  protected:
    void OnBreak() override;
    void ReturnToPools() override;
    PoolEnums::PoolId PoolOf() const override { return EnemyEnums::GetPoolEnemy(_VirusEnemyId); }

  private:
    Direction directionUpDown_ = Direction::None;
    Direction directionLeftRight_ = Direction::None;
};

}  // namespace convoy
