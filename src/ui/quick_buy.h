#pragma once

#include "economy/amount.h"

namespace convoy {

struct ItemNodeData;

// The quick-buy button's offer: the vehicle level it buys and what the next one costs. The price grows
// by the level's coefficient with every purchase, counted in the store so a restart neither forgets
// earlier purchases nor overwrites them.
class QuickBuy {
  public:
    // Switches to a vehicle level (0 means 1), taking its base price and coefficient from its record
    // (none keeps the previous ones). False when the level is the one on offer already.
    bool SetLevel(int level, const ItemNodeData* item);
    // The price again from the stored purchases and the buy discount (a fraction, clamped).
    void Reprice(double discount);
    // A purchase was paid: the count grows and is saved, and the price grows by the coefficient.
    void Bought();

    int Level() const { return level_; }
    Amount Price() const { return price_; }
    int Purchases() const { return purchases_; }

  private:
    int level_ = 0;
    Amount price_;
    Amount basePrice_;
    float coefficient_ = 1.0f;
    int purchases_ = 0;
};

}  // namespace convoy
