/*
 * Checks the arithmetic of vehicle income. An amount is a value with a unit, each unit step being
 * a factor of a thousand. A tap pays a tenth of a cycle in compact form, and a cycle pays in full
 * in expanded form.
 */
#include "board/vehicle_earnings.h"

#include <gtest/gtest.h>

#include <cmath>

namespace convoy {
namespace {

// The default upgrade factor has no effect in cases with 0 upgrades, since any factor to the power
// 0 is 1.
ItemNodeData Vehicle(float profit, int unit, float cycle, float upgradeFactor = 1.08F) {
    ItemNodeData record;
    record.ProfitPerSec = profit;
    record.ProfitPerSecUnit = unit;
    record.PerCircleTime = cycle;
    record.ProfitPerUpgradeCoefficient = upgradeFactor;
    return record;
}

TEST(VehicleEarnings, TapPaysATenthOfACycleInCompactFormAndAtLeastOneCoin) {
    struct Case {
        ItemNodeData record;
        int upgrades;
        double want;
        int wantUnit;
        const char* why;
    };
    // In the fourth row 500 × 4 / 10 = 200 in unit 2, which is written as 200,000 in unit 1.
    const Case cases[] = {
        {Vehicle(1.0F, 0, 3.0F), 0, 1.0, 0, "0.3 coins round up to 1"},
        {Vehicle(10.0F, 0, 5.0F), 0, 5.0, 0, "a tenth of 50"},
        {Vehicle(10.0F, 0, 5.0F, 2.0F), 3, 40.0, 0, "upgrades multiply by the factor per upgrade"},
        {Vehicle(500.0F, 2, 4.0F), 0, 200'000.0, 1, "compact form: at most a million"},
        {Vehicle(5.0F, 3, 2.0F), 0, 1'000'000.0, 1, "exactly a million stays"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        const Amount reward = TapReward(c.record, c.upgrades);
        // The tolerance grows with the expected value, because the record holds floats and their
        // rounding error scales with the amount.
        EXPECT_NEAR(reward.value, c.want, c.want * 1e-6);
        EXPECT_EQ(reward.unit, c.wantUnit);
    }
}

TEST(VehicleEarnings, ACyclePaysTheWholeCycleInExpandedForm) {
    const Amount cycle = CycleProfit(Vehicle(2.5F, 1, 4.0F, 1.5F), 2);
    // 10 thousands, expanded to 10,000 in unit 0, times 1.5^2.
    EXPECT_EQ(cycle.unit, 0);
    EXPECT_NEAR(cycle.value, 22'500.0, 1e-3);
    EXPECT_EQ(AtLeastOneCoin({0.4, 0}), (Amount{1.0, 0}));
    EXPECT_EQ(AtLeastOneCoin({0.4, 1}), (Amount{0.4, 1})) << "only unit 0 is rounded up";
}

}  // namespace
}  // namespace convoy
