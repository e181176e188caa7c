#pragma once

#include "core/action_enums.h"
#include "core/currency_enums.h"
#include "core/equipment_enums.h"
#include "economy/amount.h"
#include "economy/equipment_group_data.h"

namespace convoy {

// Whether buying levels of the ability changes anything in the game; the shop sells only those.
bool HasEffect(AbilityId id);
// The event an upgrade of the ability posts so the systems it changes take it up (None for the discount
// of vehicle upgrades, which the item face reads afresh whenever it opens).
ActionEnums::ActionID EffectEvent(AbilityId id);

// One row of the equipment face as the player's current level of the ability makes it.
struct EquipmentOffer {
    AbilityId equipment_id = AbilityId::None;
    CurrencyId currency_id = CurrencyId::Cash;
    int level_upgrade = 0;
    int upgrade_max_level = 0;  // finite even for a row without a limit
    int upgrade_from_level = 0;
    Amount price_real_upgrade;  // the next level's price
    Amount profit_upgrade;      // the whole bonus in per cent

    bool IsMax() const { return level_upgrade >= upgrade_max_level; }
    // Whether the player's level and the ability's maximum allow another level, balance aside.
    bool IsOpenFor(int player_level) const { return player_level >= upgrade_from_level && !IsMax(); }
};

// The row's offer at the level the player holds (a stored level out of range is brought within it).
EquipmentOffer MakeEquipmentOffer(const EquipmentData& row);

}  // namespace convoy
