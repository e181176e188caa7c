#pragma once

#include <functional>
#include <string_view>

namespace convoy {

// What the game asks of whichever ad manager is current. Names and identifiers are unit names; an empty
// text selects the default unit.
class IAdnetworksManager {
  public:
    // Called with true when the reward was earned, false when the video was skipped or failed.
    using RewardedCallback = std::function<void(bool watched)>;

    virtual ~IAdnetworksManager() = default;

    virtual void ShowInterstitial(std::string_view name) = 0;
    // The callback is called only when a video was shown.
    virtual void ShowRewardedVideo(RewardedCallback onRewardVideoWatched, std::string_view identifier,
                                   bool isForced, std::string_view placement,
                                   std::function<void()> onShowingError) = 0;
    virtual bool IsInterstitialLoaded(std::string_view name) = 0;
    virtual bool IsRewardedVideoReady(std::string_view name) = 0;
    virtual bool RewardedVideoLoaded(std::string_view name) = 0;

  protected:
    IAdnetworksManager() = default;
    IAdnetworksManager(const IAdnetworksManager&) = default;
    IAdnetworksManager& operator=(const IAdnetworksManager&) = default;
};

}  // namespace convoy
