/*
 * Turns an equipment table row and the player's stored upgrade count into the figures of a shop
 * row, and tells which abilities matter and which event announces an upgrade. HasEffect and
 * EffectEvent are separate switches over the same ids, so a new ability has to be considered in
 * both; one left out counts as having no effect and posts None.
 */
#include "features/equipment_offer.h"

#include "economy/player_data.h"
#include "features/shop_prices.h"

namespace convoy {

bool HasEffect(AbilityId id) {
    switch (id) {
        case AbilityId::IncreaseEarnCoins:
        case AbilityId::DiscountBuy:
        case AbilityId::DiscountUpgradeItems:
        case AbilityId::IncreaseCritAmount:
        case AbilityId::IncreaseCritRate:
        case AbilityId::IncreaseDamage:
            return true;
        default:
            return false;
    }
}

ActionEnums::ActionID EffectEvent(AbilityId id) {
    switch (id) {
        case AbilityId::IncreaseEarnCoins:
            return ActionEnums::ActionID::UpdateEarningCoins;
        case AbilityId::DiscountBuy:
            return ActionEnums::ActionID::UpdateDiscountBuy;
        case AbilityId::IncreaseCritAmount:
        case AbilityId::IncreaseCritRate:
        case AbilityId::IncreaseDamage:
            return ActionEnums::ActionID::RefreshEquipmentData;
        default:
            return ActionEnums::ActionID::None;
    }
}

EquipmentOffer MakeEquipmentOffer(const EquipmentData& row) {
    EquipmentOffer offer;
    offer.equipment_id = row.Id;
    offer.currency_id = row.Currency;
    // The level is clamped first because the price and the bonus below are both worked out from
    // it.
    offer.level_upgrade = row.ClampLevel(PlayerData::GetEquipmentUpgrade(static_cast<int>(row.Id)));
    offer.upgrade_max_level = row.FiniteMaxLevel();
    offer.upgrade_from_level = row.UpgradeFromLevel;
    offer.price_real_upgrade =
        GrownPrice({row.Price, row.PriceUnit}, row.PriceCoefficient, offer.level_upgrade);
    // The bonus grows in a straight line: an UpgradeValue of 5 at level 3 gives 15, and level 0
    // gives 0.
    offer.profit_upgrade = Compact({static_cast<double>(row.UpgradeValue) * offer.level_upgrade, 0});
    return offer;
}

}  // namespace convoy
