#pragma once

namespace convoy {

class CurrencyEnums {
  public:
    CurrencyEnums() = delete;

    // Ads: the price is watching a rewarded video. Lock: the item cannot be bought.
    enum class CurrencyId : int { Diamonds = 0, Coca = 1, Cash = 2, Ads = 3, Lock = 4 };
};

}  // namespace convoy
