#include "features/shop_prices.h"

#include <cmath>
#include <cstdio>

#include "ui/hud_price.h"

namespace convoy {

Amount GrownPrice(Amount base, double coefficient, int times, double discount) {
    const double kept = base.value * (1.0 - HudPrice::ClampDiscount(discount));
    // Past what a double holds the product is infinite, and the compact form makes that the largest
    // amount there is: a price nobody reaches, never a wrapped or negative one.
    return Compact({kept * std::pow(coefficient, times), base.unit});
}

double DiscountFromPercents(double percents) { return HudPrice::ClampDiscount(percents / 100.0); }

std::string DiscountText(double discount) {
    char text[32];
    std::snprintf(text, sizeof text, "-%.2f%%", discount * 100.0);
    return text;
}

}  // namespace convoy
