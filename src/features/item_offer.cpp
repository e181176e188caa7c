/*
 * Works out what the shop shows for one vehicle level. MakeItemOffer combines the item, bullet and
 * diamond price tables with the player's counts and equipment discounts into a plain snapshot, and
 * the ItemOffer methods derive the payment from that snapshot alone. A later purchase or upgrade
 * therefore does not show in an existing offer; a new one has to be made.
 */
#include "features/item_offer.h"

#include <algorithm>

#include "economy/game_data.h"
#include "economy/item_node_data.h"
#include "economy/player_data.h"
#include "features/shop_prices.h"

namespace convoy {
namespace {

// A missing row means no discount. The percentage is the row's value times the clamped level, so a
// value of 2 at level 10 passes 20 to DiscountFromPercents.
double DiscountOf(const Catalogue& tables, AbilityId id) {
    const EquipmentData* row = tables.EquipmentData.GetData(id);
    if (row == nullptr) return 0.0;
    const int level = row->ClampLevel(PlayerData::GetEquipmentUpgrade(static_cast<int>(id)));
    return DiscountFromPercents(static_cast<double>(row->UpgradeValue) * level);
}

}  // namespace

CurrencyId ItemOffer::BuyCurrency() const { return is_use_diamond ? CurrencyId::Diamonds : currency_id; }

Amount ItemOffer::BuyPrice() const {
    // A missing diamond price comes through here as -1, so ask IsCanBuy before charging this
    // amount.
    if (BuyCurrency() == CurrencyId::Diamonds) return {static_cast<double>(price_diamonds), 0};
    return price;
}

bool ItemOffer::IsCanBuy() const {
    return is_unlock && (BuyCurrency() != CurrencyId::Diamonds || price_diamonds > 0);
}

std::string_view ItemOffer::PaymentName() const {
    // The lock is tested before the currency, so a locked level is hidden whatever it would cost.
    if (!is_unlock) return "hidden";
    switch (BuyCurrency()) {
        case CurrencyId::Diamonds:
            return "diamonds";
        case CurrencyId::Coca:
            return "coca";
        case CurrencyId::Ads:
            return "video";
        default:
            return "coins";
    }
}

ItemOffer MakeItemOffer(const Catalogue& tables, int level, CurrencyId currency_id) {
    ItemOffer offer;
    // Every lookup below uses the clamped level, so 0 is treated as level 1.
    offer.level = std::clamp(level, 1, MaxItemLevel);
    offer.currency_id = currency_id;
    offer.is_unlock = offer.level <= PlayerData::LastLevelUnlocked;
    // With level 10 as the highest reached, levels 9 and 10 need diamonds and level 8 takes the
    // view's currency. Level 11 gets the flag too, but is_unlock is false for it.
    offer.is_use_diamond = offer.level > PlayerData::LastLevelUnlocked - 2;
    offer.number_buy_times = std::max(0, PlayerData::GetNumberBuyItemProfitCoefficient(offer.level));
    offer.number_upgrade_times = std::max(0, PlayerData::GetNumberUpgradeItemProfitCoefficient(offer.level));
    offer.discount_prices = DiscountOf(tables, AbilityId::DiscountBuy);
    offer.discount_upgrade_prices = DiscountOf(tables, AbilityId::DiscountUpgradeItems);
    offer.price_diamonds = tables.ItemDiamondPrices.GetPrice(offer.level);

    const ItemNodeData* item = tables.ItemDataGroup.GetDataItemWithLevel(offer.level);
    // Without an item row the three amounts keep their defaults, while the counts, discounts and
    // damage are still filled in.
    if (item != nullptr) {
        offer.price = GrownPrice({item->Prices, item->PricesUnit}, item->PricesCoefficient,
                                 offer.number_buy_times, offer.discount_prices);
        offer.price_upgrade =
            GrownPrice({item->PricesUpgrade, item->PricesUnitUpgrade}, item->PriceUpgradeCoefficient,
                       offer.number_upgrade_times, offer.discount_upgrade_prices);
        // Earnings grow with the number of upgrades, not purchases, and no discount is applied to
        // them.
        offer.price_earning = GrownPrice({item->ProfitPerSec, item->ProfitPerSecUnit},
                                         item->ProfitPerUpgradeCoefficient, offer.number_upgrade_times);
    }
    const BulletsData& bullet = tables.BulletsData.GetBullets(offer.level);
    offer.damage_bullets =
        GrownPrice({bullet.Damage, bullet.DamageUnit}, bullet.DamageCoefficient, offer.number_upgrade_times);
    return offer;
}

}  // namespace convoy
