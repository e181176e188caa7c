#pragma once

#include <string>
#include <string_view>

#include "ads/i_adnetworks_manager.h"
#include "core/singleton.h"

namespace convoy {

// The game's one door to the ads: it checks readiness, logs, and hands the request to the current
// manager one frame later, so a show never starts in the middle of the caller's frame.
class AdNetworksManagerScore : public Singleton<AdNetworksManagerScore> {
  public:
    void ShowInterstitial(std::string_view identifier);
    // When no rewarded video is loaded nothing happens and the callback is never called; offers ask
    // AdNetworksManager::Current().IsRewardedVideoReady("") first and show the no-ads notice instead.
    void ShowRewardedVideo(IAdnetworksManager::RewardedCallback callback);

  private:
    platform::Routine ShowInterstitialNextFrame(std::string identifier);
    platform::Routine ShowRewardedVideoNextFrame(IAdnetworksManager::RewardedCallback callback);
};

}  // namespace convoy
