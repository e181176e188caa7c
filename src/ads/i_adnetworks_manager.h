#pragma once

#include <functional>
#include <string_view>

namespace convoy {

class BannerAdUnit;
class InterstitialAdUnit;
class RewardedAdUnit;

namespace platform {
class SceneObject;
}

// What the game asks of whichever ad manager is current: the manager itself or a layer wrapped around it.
// Names and identifiers are unit names; an empty text selects the default unit.
class IAdnetworksManager {
  public:
    // Called with true when the reward was earned, false when the video was skipped or failed.
    using RewardedCallback = std::function<void(bool watched)>;

    virtual ~IAdnetworksManager() = default;

    virtual platform::SceneObject& ManagerObject() = 0;
    virtual void HideBanner() = 0;
    virtual void ShowBanner(std::string_view name, std::string_view placement, bool isForced) = 0;
    virtual void ShowInterstitial(std::string_view name) = 0;
    virtual void ShowInterstitial(std::function<void()> onAdClosed, std::string_view identifier) = 0;
    virtual void ShowRewardedVideo(RewardedCallback onRewardVideoWatched, std::string_view identifier,
                                   bool isForced, std::string_view placement,
                                   std::function<void()> onShowingError) = 0;
    virtual bool IsInterstitialLoaded(std::string_view name) = 0;
    virtual bool IsRewardedVideoReady(std::string_view name) = 0;
    virtual bool RewardedVideoLoaded(std::string_view name) = 0;
    virtual BannerAdUnit* GetBanner(std::string_view name) = 0;
    virtual InterstitialAdUnit* GetInterstitial(std::string_view name) = 0;
    virtual RewardedAdUnit* GetRewardedVideo(std::string_view name) = 0;

  protected:
    IAdnetworksManager() = default;
    IAdnetworksManager(const IAdnetworksManager&) = default;
    IAdnetworksManager& operator=(const IAdnetworksManager&) = default;
};

}  // namespace convoy
