#pragma once

namespace convoy {

// A big number: value × 1000^unit. Coins, coca, prices, damage and hit points are all held this way.
// Equality compares the pair as stored; use Helper::IsSmaller to compare magnitudes.
struct Amount {
    double value = 0.0;
    int unit = 0;

    friend bool operator==(const Amount&, const Amount&) = default;
};

// Pair-valued forms of Helper's in-out operations, for callers that hold amounts as one value.
Amount Add(Amount target, Amount addend);         // compact form
Amount Minus(Amount minuend, Amount subtrahend);  // expanded form, floored at zero

}  // namespace convoy
