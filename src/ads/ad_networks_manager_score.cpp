#include "ads/ad_networks_manager_score.h"

#include <utility>

#include "ads/ad_networks_manager.h"
#include "platform/log.h"

namespace convoy {

void AdNetworksManagerScore::ShowInterstitial(std::string_view identifier) {
    if (!AdNetworksManager::Current().IsInterstitialLoaded(identifier)) {
        platform::LogDebug("### ADSC inter not ready");
        return;
    }
    platform::LogDebug("### ADSC inter show");
    startRoutine(ShowInterstitialNextFrame(std::string(identifier)));
}

void AdNetworksManagerScore::ShowRewardedVideo(IAdnetworksManager::RewardedCallback callback) {
    if (!AdNetworksManager::Current().RewardedVideoLoaded("")) {
        platform::LogDebug("### ADSC rewarded not ready");
        return;
    }
    platform::LogDebug("### ADSC rewarded show");
    startRoutine(ShowRewardedVideoNextFrame(std::move(callback)));
}

platform::Routine AdNetworksManagerScore::ShowInterstitialNextFrame(std::string identifier) {
    co_await platform::NextFrame{};
    AdNetworksManager::Current().ShowInterstitial(identifier);
}

platform::Routine AdNetworksManagerScore::ShowRewardedVideoNextFrame(
    IAdnetworksManager::RewardedCallback callback) {
    co_await platform::NextFrame{};
    AdNetworksManager::Current().ShowRewardedVideo(std::move(callback), "", false, "", {});
}

}  // namespace convoy
