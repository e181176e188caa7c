/*
 * Checks how a bullet's data, the upgrade count and the equipment bonus become one hit: base
 * damage times the coefficient per upgrade, the bonus percentage, a crit roll and a random loss
 * within the miss range. The result is a number plus a unit, each unit being a thousand times the
 * one before. Cases without real chance compare exact values, and the random ones check bounds or
 * rates.
 */
#include "combat/hit_damage.h"

#include <gtest/gtest.h>

#include "support/worth.h"

namespace convoy {
namespace {

BulletsData Bullet(float damage, int unit, float crit, float critAmount, float miss, float coefficient) {
    BulletsData data;
    data.Damage = damage;
    data.DamageUnit = unit;
    data.CritChange = crit;
    data.CritAmount = critAmount;
    data.DamageMissRange = miss;
    data.DamageCoefficient = coefficient;
    return data;
}

// Folds number and unit into one value, so hits that end up in different units can be compared.
double Worth(const HitDamage& hit) { return testing::Worth(hit.damage, hit.damage_unit); }

TEST(HitDamage, FixedPipelineWithoutChance) {
    struct Case {
        BulletsData bullet;
        int upgrades;
        EquipmentBonus bonus;
        double want;
        int wantUnit;
        const char* why;
    };
    // Worked values: 10 x 1.5 x 1.5 = 22.5 for two upgrades; 2 in unit 3 is 2 x 10^9, which comes
    // out as 2,000,000 in unit 1; 999 x 2000 = 1,998,000 for the sure crit.
    const Case cases[] = {
        {Bullet(10, 0, 0, 2, 0, 1.5F), 0, {}, 10, 0, "upgrade level 0 is the base damage"},
        {Bullet(10, 0, 0, 2, 0, 1.5F), 2, {}, 22.5, 0, "coefficient to the power of the upgrades"},
        {Bullet(10, 0, 0, 2, 0, 1.0F), 0, {0.5F, 0, 0}, 15, 0, "equipment adds its percentage"},
        {Bullet(10, 0, 0, 2, 0, 1.0F),
         0,
         {0, 5.0F, 5.0F},
         10,
         0,
         "a zero crit chance stays zero whatever the crit bonus"},
        {Bullet(2, 3, 0, 2, 0, 1.0F), 0, {}, 2'000'000, 1, "a damage in a high unit comes out expanded"},
        {Bullet(999, 0, 1, 2000, 0, 1.0F),
         0,
         {},
         1'998'000,
         0,
         "a crit past a million stays in unit 0 expanded"},
    };
    // One generator serves every case. The chances are 0 or 1 and the miss range is 0, so its
    // rolls cannot change a result.
    platform::Random dice(7);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        const HitDamage hit = ComputeHitDamage(c.bullet, c.upgrades, c.bonus, dice);
        EXPECT_DOUBLE_EQ(hit.damage, c.want);
        EXPECT_EQ(hit.damage_unit, c.wantUnit);
    }
}

TEST(HitDamage, CritBonusScalesTheChanceAndTheAmount) {
    // A chance of 0.5 with a bonus of 100 % is a sure crit; the amount 2 with a bonus of 50 % is 3.
    const BulletsData bullet = Bullet(10, 0, 0.5F, 2.0F, 0, 1.0F);
    platform::Random dice(3);
    for (int i = 0; i < 50; ++i) {
        const HitDamage hit = ComputeHitDamage(bullet, 0, {0, 1.0F, 0.5F}, dice);
        ASSERT_TRUE(hit.IsCritDamage);
        EXPECT_DOUBLE_EQ(hit.damage, 30.0);
    }
}

TEST(HitDamage, CritsComeAtTheirChanceAndTheMissRangeOnlyLowers) {
    const BulletsData bullet = Bullet(100, 0, 0.25F, 2.0F, 0.2F, 1.0F);
    platform::Random dice(11);
    int crits = 0;
    const int hits = 4000;
    for (int i = 0; i < hits; ++i) {
        const HitDamage hit = ComputeHitDamage(bullet, 0, {}, dice);
        const double full = hit.IsCritDamage ? 200.0 : 100.0;
        crits += hit.IsCritDamage ? 1 : 0;
        EXPECT_LE(Worth(hit), full);
        // A miss range of 0.2 keeps at least 80 %: 80 to 100 for a plain hit, 160 to 200 for a
        // crit.
        EXPECT_GE(Worth(hit), full * 0.8 - 1e-9);
    }
    // Over 4000 hits the rate has a standard deviation of about 0.007, so 0.03 is a wide margin,
    // and the fixed seed makes the run repeatable.
    EXPECT_NEAR(static_cast<double>(crits) / hits, 0.25, 0.03);
}

TEST(HitDamage, AHugeHitKeepsItsMagnitudeThroughBothNormalisations) {
    // 500 units of 10^15 with a x1000 crit: the unit steps up once the mantissa passes a million.
    const BulletsData bullet = Bullet(500, 5, 1.0F, 1000.0F, 0.5F, 1.0F);
    platform::Random dice(5);
    const HitDamage hit = ComputeHitDamage(bullet, 0, {}, dice);
    const double worth = Worth(hit);
    // The miss range of 0.5 puts the hit between half and full strength, 2.5 x 10^20 to 5 x 10^20.
    // The slack is relative because a small absolute one would vanish in a double of that size.
    EXPECT_LE(worth, 500.0 * 1000.0 * 1e15 * (1 + 1e-9));
    EXPECT_GE(worth, 250.0 * 1000.0 * 1e15 * (1 - 1e-9));
    EXPECT_GE(hit.damage, 1'000'000.0) << "expanded form once the unit is above 0";
}

}  // namespace
}  // namespace convoy
