#pragma once

#include "ads/i_adnetworks_manager.h"

namespace convoy {

// Every rewarded offer works the same way: without the ad facade or a ready video the player is told there is
// no video; otherwise one is shown and `onAnswer` hears whether it was watched.
void OfferRewardedVideo(IAdnetworksManager::RewardedCallback onAnswer);

}  // namespace convoy
