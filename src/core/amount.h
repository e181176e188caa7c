#pragma once

namespace convoy {

// A big number: value × 1000^unit. Coins, coca, prices, damage and hit points are all held this way. It
// lives this low so that the bus can carry a balance that changed; the arithmetic is economy's.
// Equality compares the pair as stored; use Helper::IsSmaller or IsLess to compare magnitudes.
struct Amount {
    double value = 0.0;
    int unit = 0;

    friend bool operator==(const Amount&, const Amount&) = default;
};

}  // namespace convoy
