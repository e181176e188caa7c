#pragma once

#include "combat/enemy_behaviour.h"

namespace convoy {

// Comes down to the middle of the field and roams around it until it breaks; it never leaves.
class BossEnemy : public platform::ComponentOf<BossEnemy, EnemyBehaviour> {
  public:
    // How near its target the boss must come before it picks the next one.
    static constexpr float TargetReach = 0.1f;
    // How far above and below the middle point a target may lie.
    static constexpr float TargetRangeY = 3.0f;
    // Room left between the boss's body and the front line.
    static constexpr float FrontLineRoom = 0.2f;

    BossEnemy(const EnemyData& data, EnemyEnums::BossEnemyId variant)
        : ComponentOf(data), _BossEnemyId(variant) {}

    void Init(EnemyManager& manager, platform::Vector3 startPosition) override;
    void IUpdate() override;
    void IRenderer() override;

    platform::Vector3 Target() const { return targetPosition_; }

    EnemyEnums::BossEnemyId _BossEnemyId;  // NOLINT(bugprone-reserved-identifier): the design's name

  protected:
    void OnBreak() override;
    PoolEnums::PoolId PoolOf() const override { return EnemyEnums::GetPoolEnemy(_BossEnemyId); }

  private:
    void PickTarget();
    // Keeps a target's height where the whole boss stays above the front line and below the hit line.
    float FieldHeight(float y) const;

    platform::Vector3 middlePosition_;
    platform::Vector3 targetPosition_;
};

}  // namespace convoy
