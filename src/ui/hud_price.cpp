/*
 * Works out a buy price from a clamped discount and a power of the level's coefficient.
 */
#include "ui/hud_price.h"

#include <algorithm>
#include <cmath>

namespace convoy {

double HudPrice::ClampDiscount(double discount) {
    if (!(discount > 0.0)) return 0.0;  // NaN too
    return std::min(discount, MaxDiscount);
}

Amount HudPrice::BuyPrice(Amount base, float coefficient, int purchases, double discount) {
    const double d = ClampDiscount(discount);
    // Base 100, discount 0.25, coefficient 1.5 and 2 purchases give 75 * 2.25 = 168.75 before
    // Compact; with 0 purchases the power is 1.
    return Compact(
        {(base.value - base.value * d) * std::pow(static_cast<double>(coefficient), purchases), base.unit});
}

}  // namespace convoy
