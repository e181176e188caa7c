#pragma once

#include "economy/amount.h"

namespace convoy {

// The quick-buy price of a vehicle level: its base price less the buy discount, grown by the level's
// coefficient once per earlier purchase, in compact form.
struct HudPrice {
    // A discount takes at most this share off: a price never falls to zero, whatever an equipment table
    // or a bought upgrade level says.
    static constexpr double MaxDiscount = 0.9;

    // The discount as the fraction actually used: negatives count as none, and MaxDiscount caps it.
    static double ClampDiscount(double discount);

    static Amount BuyPrice(Amount base, float coefficient, int purchases, double discount);
};

}  // namespace convoy
