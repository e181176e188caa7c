/*
 * Pairs a numeric ability id with the text key that data uses for it. The two are linked only by
 * position: an id's value is the index of its key, so either one can be derived from the other
 * without a lookup table.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace convoy {

struct EquipmentEnums {
    // The permanent upgrades of the shop's equipment face.
    enum class AbilityId : std::int32_t {
        // Values run from 0 without gaps because they index EquipmentKey: DiscountBuy is 2, and
        // EquipmentKey[2] is "discount_buy". A new id needs its key at the same position and a
        // larger array size; too few keys would still compile, leaving empty texts at the end.
        None = 0,
        IncreaseEarnCoins = 1,
        DiscountBuy = 2,
        MultiRewardCoins = 3,
        DiscountUpgradeItems = 4,
        DiscountUpgradeFood = 5,
        IncreaseEarnFood = 6,
        IncreaseCritAmount = 7,
        IncreaseCritRate = 8,
        IncreaseDamage = 9,
    };

    // The key text of each value, in value order; tables name abilities by these.
    static constexpr std::array<std::string_view, 10> EquipmentKey{"none",
                                                                   "increase_earn_coins",
                                                                   "discount_buy",
                                                                   "multi_reward_coins",
                                                                   "discount_upgrade_items",
                                                                   "discount_upgrade_food",
                                                                   "increase_earn_food",
                                                                   "increase_crit_amount",
                                                                   "increase_crit_rate",
                                                                   "increase_damage"};
};

using AbilityId = EquipmentEnums::AbilityId;

}  // namespace convoy
