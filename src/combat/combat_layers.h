#pragma once

namespace convoy {

// Where the fight draws among the board's pictures (higher is drawn over lower): over the road, the cells
// (0..10) and the vehicles (10..20); enemies under the bullets that strike them, the flashes and blasts
// over both, and the numbers over everything so they stay readable.
struct CombatLayers {
    CombatLayers() = delete;

    static constexpr int Enemy = 30;
    static constexpr int EnemyValueTag = 31;
    static constexpr int EnemyValue = 32;
    static constexpr int Bullet = 40;
    static constexpr int Effect = 50;
    static constexpr int DamageNumber = 55;
};

}  // namespace convoy
