#pragma once

#include "economy/bullet_data_group.h"
#include "platform/random.h"

namespace convoy {

// The equipment percentages that raise every hit, as fractions (0.1 is ten per cent).
struct EquipmentBonus {
    float Damage = 0.0F;
    float CritRate = 0.0F;
    float CritAmount = 0.0F;

    // The shared run-time values the equipment abilities keep up to date.
    static EquipmentBonus FromContains();
};

// The damage one hit deals, as an Amount.
struct HitDamage {
    double damage = 0.0;
    int damage_unit = 0;
    bool IsCritDamage = false;
};

// One hit of a bullet kind fired by a vehicle with `level_weapon` upgrades: the upgrade power, the equipment
// bonus, a critical roll that the bonus scales (never adds to), then a random cut of up to the miss range.
// Draws from `dice` for the critical roll, then for the cut (not when the miss range is 0).
HitDamage ComputeHitDamage(const BulletsData& bullet, int level_weapon, const EquipmentBonus& bonus,
                           platform::Random& dice);

}  // namespace convoy
