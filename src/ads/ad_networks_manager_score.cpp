/*
 * Passes show requests to the current ad manager on the next frame and counts the ads that reach
 * the screen. Requests and counts take separate paths: a request that finds its unit unready is
 * dropped, while the count rises only from the manager's display event, subscribed to in start and
 * released in onDestroy.
 */
#include "ads/ad_networks_manager_score.h"

#include <utility>

#include "ads/ad_networks_manager.h"
#include "ads/interstitial_ad_unit.h"
#include "platform/log.h"

namespace convoy {

void AdNetworksManagerScore::start() {
    // A show counts once the SDK reports the ad on screen, not when it is asked for.
    if (AdNetworksManager* manager = AdNetworksManager::InstanceAwake()) {
        displayedToken_ = manager->OnAdDisplayed.Add([this](AdUnitType) { SubmitScore(1, true); });
    }
}

void AdNetworksManagerScore::onDestroy() {
    if (AdNetworksManager* manager = AdNetworksManager::Instance();
        manager != nullptr && displayedToken_ != 0) {
        // The handler captures this object, so it has to leave the manager's list before the
        // object goes. A token of 0 means start found no manager and there is nothing to remove.
        manager->OnAdDisplayed.Remove(displayedToken_);
    }
    Singleton::onDestroy();
}

void AdNetworksManagerScore::SubmitScore(int score, bool isAds) {
    // Counts even when no listener is set in submitScore.
    ++scoresSubmitted_;
    if (submitScore) submitScore(score, isAds);
}

void AdNetworksManagerScore::ShowInterstitial(std::string_view identifier) {
    IAdnetworksManager* current = AdNetworksManager::Current();
    InterstitialAdUnit* unit = current != nullptr ? current->GetInterstitial(identifier) : nullptr;
    if (unit == nullptr) return;
    if (!unit->IsLoaded() || !unit->IsShowAllowed()) {
        platform::LogDebug("### ADSC inter not ready");
        return;
    }
    platform::LogDebug("### ADSC inter show");
    // The coroutine takes its own string, because the caller's view may not outlive this frame.
    startRoutine(ShowInterstitialNextFrame(std::string(identifier)));
}

void AdNetworksManagerScore::ShowRewardedVideo(IAdnetworksManager::RewardedCallback callback) {
    IAdnetworksManager* current = AdNetworksManager::Current();
    if (current == nullptr || !current->RewardedVideoLoaded("")) {
        platform::LogDebug("### ADSC rewarded not ready");
        return;
    }
    platform::LogDebug("### ADSC rewarded show");
    startRoutine(ShowRewardedVideoNextFrame(std::move(callback)));
}

platform::Routine AdNetworksManagerScore::ShowInterstitialNextFrame(std::string identifier) {
    co_await platform::NextFrame{};
    // Looks the manager up again, since the one checked a frame earlier may have gone or been
    // replaced.
    if (IAdnetworksManager* current = AdNetworksManager::Current()) current->ShowInterstitial(identifier);
}

platform::Routine AdNetworksManagerScore::ShowRewardedVideoNextFrame(
    IAdnetworksManager::RewardedCallback callback) {
    co_await platform::NextFrame{};
    if (IAdnetworksManager* current = AdNetworksManager::Current()) {
        current->ShowRewardedVideo(std::move(callback), "", false, "", {});
    }
}

}  // namespace convoy
