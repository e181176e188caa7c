#pragma once

#include <string>
#include <utility>
#include <vector>

#include "ads/ad_networks_manager.h"
#include "ads/ad_networks_manager_score.h"
#include "ads/i_adnetworks_manager.h"
#include "platform/component.h"
#include "platform/engine.h"

namespace convoy::testing {

// An ad manager on a scene object whose ads are loaded or not as the test says, and whose rewarded
// videos end when the test answers them.
class FakeAdNetworks : public platform::ComponentOf<FakeAdNetworks>, public IAdnetworksManager {
  public:
    platform::SceneObject& ManagerObject() override { return sceneObject(); }
    void HideBanner() override {}
    void ShowBanner(std::string_view, std::string_view, bool) override {}
    void ShowInterstitial(std::string_view name) override { interstitialsShown.emplace_back(name); }
    void ShowInterstitial(std::function<void()>, std::string_view name) override {
        interstitialsShown.emplace_back(name);
    }
    void ShowRewardedVideo(RewardedCallback onRewardVideoWatched, std::string_view, bool, std::string_view,
                           std::function<void()>) override {
        pendingVideos.push_back(std::move(onRewardVideoWatched));
    }
    bool IsInterstitialLoaded(std::string_view) override { return interstitialLoaded; }
    bool IsRewardedVideoReady(std::string_view) override { return rewardedLoaded; }
    bool RewardedVideoLoaded(std::string_view) override { return rewardedLoaded; }
    BannerAdUnit* GetBanner(std::string_view) override { return nullptr; }
    InterstitialAdUnit* GetInterstitial(std::string_view) override { return nullptr; }
    RewardedAdUnit* GetRewardedVideo(std::string_view) override { return nullptr; }

    // Ends the oldest video still showing.
    void Answer(bool watched) {
        RewardedCallback callback = std::move(pendingVideos.front());
        pendingVideos.erase(pendingVideos.begin());
        callback(watched);
    }

    bool interstitialLoaded = false;
    bool rewardedLoaded = false;
    std::vector<std::string> interstitialsShown;
    std::vector<RewardedCallback> pendingVideos;
};

// A fake ad network registered as the current one, with the facade the panels show videos through.
inline FakeAdNetworks& InstallFakeAds(platform::Engine& engine) {
    auto& ads = engine.createObject("ads").addComponent<FakeAdNetworks>();
    AdNetworksManager::SetCurrentManager(ads);
    engine.createObject("facade").addComponent<AdNetworksManagerScore>();
    return ads;
}

}  // namespace convoy::testing
