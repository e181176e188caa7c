/*
 * Computes one hit by running the bullet's base damage through the upgrade power, the equipment
 * bonus, the critical roll and the random cut, keeping value and unit together for the Helper
 * calls.
 */
#include "combat/hit_damage.h"

#include <cmath>

#include "core/contains.h"
#include "economy/helper.h"

namespace convoy {

EquipmentBonus EquipmentBonus::FromContains() {
    return {Contains::EquipmentPercentIncreaseDamage, Contains::EquipmentPercentIncreaseCritRate,
            Contains::EquipmentPercentIncreaseCritAmount};
}

HitDamage ComputeHitDamage(const BulletsData& bullet, int level_weapon, const EquipmentBonus& bonus,
                           platform::Random& dice) {
    HitDamage hit;
    double d = static_cast<double>(bullet.Damage) *
               std::pow(static_cast<double>(bullet.DamageCoefficient), level_weapon);
    int unit = bullet.DamageUnit;
    d += d * bonus.Damage;

    const float roll = dice.range(0.0F, 1.0F);
    // The bonus is relative: a chance of 0.2 with a CritRate of 0.5 gives 0.3, not 0.7.
    const float chance = bullet.CritChange + bullet.CritChange * bonus.CritRate;
    hit.IsCritDamage = roll < chance;
    if (hit.IsCritDamage) d *= bullet.CritAmount + bullet.CritAmount * bonus.CritAmount;
    Helper::FixUnit(d, unit);

    // A miss range of 0.2 leaves between 80 and 100 per cent.
    d *= 1.0 - dice.range(0.0F, bullet.DamageMissRange);
    Helper::FixNumber(d, unit);
    hit.damage = d;
    hit.damage_unit = unit;
    return hit;
}

}  // namespace convoy
