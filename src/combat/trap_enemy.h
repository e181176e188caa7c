#pragma once

#include "combat/enemy_behaviour.h"

namespace convoy {

// A slow, sturdy mine that falls straight at the full level round; one that gets past the bottom comes
// again.
class TrapEnemy : public platform::ComponentOf<TrapEnemy, EnemyBehaviour> {
  public:
    TrapEnemy(const EnemyData& data, EnemyEnums::TrapEnemyId variant)
        : ComponentOf(data), _TrapEnemyId(variant) {}

    void Init(EnemyManager& manager, platform::Vector3 startPosition) override;
    void IUpdate() override;
    void IRenderer() override;

    EnemyEnums::TrapEnemyId _TrapEnemyId;  // NOLINT(bugprone-reserved-identifier): the design's name

  protected:
    void OnBreak() override;
    PoolEnums::PoolId PoolOf() const override { return EnemyEnums::GetPoolEnemy(_TrapEnemyId); }
};

}  // namespace convoy
