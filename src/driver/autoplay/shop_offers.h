#pragma once

#include <vector>

#include "driver/autoplay/autoplay_policy.h"

namespace convoy::driver::autoplay {

// What the shop's two faces offer that the coins cover now, as the player reads it off the pages: the
// vehicles sold for coins, the upgrades of levels that have miners on the board, and the equipment
// levels that raise the income. `nodes` is the board as the player sees it.
std::vector<ShopOffer> AffordableShopOffers(const std::vector<ParkedNode>& nodes);

}  // namespace convoy::driver::autoplay
