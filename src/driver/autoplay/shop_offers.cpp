/*
 * Lists what the player can pay for in the shop at this moment: vehicles, upgrades for levels that
 * have miners on the board, and one piece of equipment that raises coin income. Offers paid in
 * coins carry the income gained per coin spent, so that purchases of different sizes can be
 * compared. The balance and levels are read during the call, while the board comes in as an
 * argument and should be just as recent.
 */
#include "driver/autoplay/shop_offers.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/equipment_enums.h"
#include "driver/autoplay/game_observer.h"
#include "economy/earning_manager.h"
#include "economy/game_data.h"
#include "economy/player_data.h"
#include "economy/wallet.h"
#include "features/equipment_offer.h"
#include "features/item_offer.h"

namespace convoy::driver::autoplay {
namespace {

double Plain(Amount amount) { return PlainNumber(amount.value, amount.unit); }

// Vehicles behind the front row mine; the front row shoots instead.
int MinersOf(const std::vector<ParkedNode>& nodes, int level) {
    // Boxed vehicles and those in row 0 are left out, as neither adds to the mining income.
    return static_cast<int>(std::ranges::count_if(nodes, [&](const ParkedNode& node) {
        return !node.box && node.cell.row > 0 && node.level == level;
    }));
}

void AddVehicleOffers(const GameData& data, const std::vector<ParkedNode>& nodes,
                      std::vector<ShopOffer>& out) {
    for (int level = 1; level <= PlayerData::LastLevelUnlocked; ++level) {
        const ItemOffer offer = MakeItemOffer(data, level, CurrencyId::Cash);
        const double earning = Plain(offer.price_earning);
        if (offer.PaymentName() == "coins" && Wallet::Covers(CurrencyId::Cash, offer.price)) {
            const double price = Plain(offer.price);
            // The fourth value is income per coin: earning 50 for a price of 1000 gives 0.05. The
            // fifth counts each level as worth two of the level below, so level 3 at 400 coins
            // comes to 400 / 4 = 100.
            out.push_back({Purchase::Buy, level, {}, earning / price, price / std::exp2(level - 1)});
        } else if (offer.is_use_diamond && offer.IsCanBuy() &&
                   Wallet::Covers(offer.BuyCurrency(), offer.BuyPrice())) {
            // Both coin figures stay zero here because the payment is not the coin price; the
            // final flag sets the offer apart.
            out.push_back({Purchase::Buy, level, {}, 0.0, 0.0, true});
        }
        const ItemNodeData* row = data.ItemDataGroup.GetDataItemWithLevel(level);
        const int miners = MinersOf(nodes, level);
        // Checked apart from the purchase above, so one level can yield both offers. With no
        // miners an upgrade would add no income, and it is skipped.
        if (row == nullptr || miners == 0 || !Wallet::Covers(CurrencyId::Cash, offer.price_upgrade)) continue;
        // Three miners earning 10 each with a coefficient of 1.5 add 3 × 10 × 0.5 = 15; at an
        // upgrade price of 300 that is 0.05 per coin.
        const double added = miners * earning * (row->ProfitPerUpgradeCoefficient - 1.0);
        out.push_back({Purchase::Upgrade, level, {}, added / Plain(offer.price_upgrade), 0.0});
    }
}

void AddEquipmentOffers(const GameData& data, std::vector<ShopOffer>& out) {
    const EarningManager* earning = EarningManager::Instance();
    const EquipmentData* row = data.EquipmentData.GetData(AbilityId::IncreaseEarnCoins);
    // The row must be priced in cash, since the figure below is income per coin.
    if (earning == nullptr || row == nullptr || row->Currency != CurrencyId::Cash) return;
    const EquipmentOffer offer = MakeEquipmentOffer(*row);
    if (!offer.IsOpenFor(PlayerData::Level) || !Wallet::Covers(CurrencyId::Cash, offer.price_real_upgrade))
        return;
    // Each level adds its share of the income before any bonus.
    const double income = PlainNumber(earning->ProfitPerSec(), earning->ProfitUnit());
    // With an income of 220, a present bonus of 10 percent and an upgrade value of 5, the base is
    // 220 / 1.1 = 200 and the gain 10.
    const double added = income * row->UpgradeValue / 100.0 / (1.0 + Plain(offer.profit_upgrade) / 100.0);
    const std::string button =
        "equipment." +
        std::string(EquipmentEnums::EquipmentKey[static_cast<int>(AbilityId::IncreaseEarnCoins)]);
    // Level 0 stands in because equipment has no vehicle level; the offer is identified by its
    // button name instead.
    out.push_back({Purchase::Equipment, 0, button, added / Plain(offer.price_real_upgrade), 0.0});
}

}  // namespace

std::vector<ShopOffer> AffordableShopOffers(const std::vector<ParkedNode>& nodes) {
    std::vector<ShopOffer> offers;
    const GameData* data = GameData::Instance();
    if (data == nullptr) return offers;
    AddVehicleOffers(*data, nodes, offers);
    AddEquipmentOffers(*data, offers);
    return offers;
}

}  // namespace convoy::driver::autoplay
