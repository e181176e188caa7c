#pragma once

#include <string>
#include <string_view>

#include "core/currency_enums.h"
#include "economy/amount.h"
#include "economy/catalogue.h"

namespace convoy {

// What the shop's item face offers for one vehicle level: whether it is unlocked, what the buy button
// takes and at which price, the upgrade's price and what the level earns and hits for after its upgrades.
// Made afresh from the tables and the player's counts whenever the face shows a level.
struct ItemOffer {
    int level = 1;
    CurrencyId currency_id = CurrencyId::Cash;  // the view's currency
    bool is_unlock = false;
    bool is_use_diamond = false;  // one of the two highest levels reached: bought with diamonds
    int number_buy_times = 0;
    int number_upgrade_times = 0;
    double discount_prices = 0.0;  // fractions, capped below one
    double discount_upgrade_prices = 0.0;
    Amount price;             // the buy price in the view's currency
    int price_diamonds = -1;  // -1: the table has no diamond price for this level
    Amount price_upgrade;     // in coins
    Amount price_earning;     // per second, after the upgrades
    Amount damage_bullets;    // per hit, after the upgrades

    // What the buy button takes: diamonds for the two highest levels (or a diamond view), else the view's.
    CurrencyId BuyCurrency() const;
    // The buy price in BuyCurrency.
    Amount BuyPrice() const;
    // Unlocked, and not a diamond purchase without a diamond price.
    bool IsCanBuy() const;
    // How the level is offered: "coins", "coca", "diamonds", "video" or "hidden" (locked).
    std::string_view PaymentName() const;
};

// The offer of `level` (clamped to 1..30) with the view's currency, from the tables, the equipment
// discounts and the player's counts and highest level reached.
ItemOffer MakeItemOffer(const Catalogue& tables, int level, CurrencyId currency_id);

}  // namespace convoy
