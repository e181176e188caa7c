#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace convoy {

struct CurrencyEnums {
    // Ads: the price is watching a rewarded video. Lock: the item cannot be bought.
    enum class CurrencyId : std::int32_t { Diamonds = 0, Coca = 1, Cash = 2, Ads = 3, Lock = 4 };

    // The key text of each value, in value order; tables name currencies by these.
    static constexpr std::array<std::string_view, 5> CurrencyString{"Diamonds", "Coca", "Cash", "Ads",
                                                                    "Lock"};
};

using CurrencyId = CurrencyEnums::CurrencyId;

}  // namespace convoy
