/*
 * Keeps the offer's price in step with the purchases stored per level: SetLevel picks the level,
 * Reprice must follow it to load that level's count and price, and Bought moves both on by one.
 */
#include "ui/quick_buy.h"

#include "economy/item_node_data.h"
#include "economy/player_data.h"
#include "platform/saturating.h"
#include "ui/hud_price.h"

namespace convoy {

bool QuickBuy::SetLevel(int level, const ItemNodeData* item) {
    // level_ starts at 0, so the first call reports a change even for level 1.
    if (level == 0) level = 1;
    if (level == level_) return false;
    level_ = level;
    if (item != nullptr) {
        basePrice_ = {item->Prices, item->PricesUnit};
        coefficient_ = item->PricesCoefficient;
    }
    return true;
}

void QuickBuy::Reprice(double discount) {
    purchases_ = PlayerData::GetNumberBuyItemProfitCoefficient(level_);
    price_ = HudPrice::BuyPrice(basePrice_, coefficient_, purchases_, HudPrice::ClampDiscount(discount));
}

void QuickBuy::Bought() {
    purchases_ = platform::SaturatingAdd(purchases_, 1);
    // One more factor on the price already held, without asking for the discount again: 100 at a
    // coefficient of 1.5 becomes 150.
    price_ = Times(price_, coefficient_);
    PlayerData::SaveItemProfitCoefficient(level_, purchases_);
}

}  // namespace convoy
