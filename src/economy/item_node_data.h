#pragma once

namespace convoy {

// Vehicles come in levels 1 to MaxItemLevel.
inline constexpr int MaxItemLevel = 30;
// The pool of the level-1 vehicle's board node (Item_1); level L uses FirstItemPoolId + L - 1.
inline constexpr int FirstItemPoolId = 38;

// One vehicle level: its pool, earnings, merge experience and shop prices. Amounts are a float mantissa
// with an int unit, a power of a thousand.
struct ItemNodeData {
    int ItemPoolId = 0;
    int Level = 0;
    float PerCircleTime = 0.0F;  // seconds per earning cycle
    float ProfitPerSec = 0.0F;
    int ProfitPerSecUnit = 0;
    int Exp = 0;  // given when two vehicles of this level merge
    float Prices = 0.0F;
    int PricesUnit = 0;
    float PricesUpgrade = 0.0F;
    int PricesUnitUpgrade = 0;
    float PricesCoefficient = 0.0F;            // buy price factor per earlier purchase
    float PriceUpgradeCoefficient = 0.0F;      // upgrade price factor per earlier upgrade
    float ProfitPerUpgradeCoefficient = 0.0F;  // profit factor per upgrade
    int BuyFromLevel = 0;                      // the shop's level condition for buying it
};

}  // namespace convoy
