/*
 * Starts a rewarded video or alerts the player that there is none. In the second case `onAnswer`
 * is dropped without being called, so a caller must not rely on it to undo anything done before
 * the offer.
 */
#include "ads/rewarded_offer.h"

#include <utility>

#include "ads/ad_networks_manager.h"
#include "ads/ad_networks_manager_score.h"
#include "economy/application_manager.h"

namespace convoy {

void OfferRewardedVideo(IAdnetworksManager::RewardedCallback onAnswer) {
    AdNetworksManagerScore* ads = AdNetworksManagerScore::Instance();
    IAdnetworksManager* current = AdNetworksManager::Current();
    if (ads == nullptr || current == nullptr || !current->IsRewardedVideoReady("")) {
        if (ApplicationManager* app = ApplicationManager::Instance()) app->AlertNoAdsAvailable();
        return;
    }
    ads->ShowRewardedVideo(std::move(onAnswer));
}

}  // namespace convoy
