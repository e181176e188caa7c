#pragma once

#include "combat/enemy_behaviour.h"
#include "core/direction_enums.h"

namespace convoy {

// Falls straight, or slants inward when it starts beside the spawn area; one that gets past the bottom
// counts as destroyed, without a reward.
class RockEnemy : public platform::ComponentOf<RockEnemy, EnemyBehaviour> {
  public:
    RockEnemy(const EnemyData& data, EnemyEnums::RockEnemyId variant)
        : ComponentOf(data), _RockEnemyId(variant) {}

    void Init(EnemyManager& manager, platform::Vector3 startPosition) override;
    void IUpdate() override;
    void IRenderer() override;

    EnemyEnums::RockEnemyId _RockEnemyId;  // NOLINT(bugprone-reserved-identifier): the design's name
    DirectionEnums::DirectionId DirectionId = DirectionEnums::DirectionId::None;

  protected:
    void OnBreak() override;
    PoolEnums::PoolId PoolOf() const override { return EnemyEnums::GetPoolEnemy(_RockEnemyId); }
};

}  // namespace convoy
