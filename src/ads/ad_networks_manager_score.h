#pragma once

#include <functional>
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
    // AdNetworksManager::Current()->IsRewardedVideoReady("") first and show the no-ads notice instead.
    void ShowRewardedVideo(IAdnetworksManager::RewardedCallback callback);

    // Where the stats sender hears of each ad the SDK put on screen (score 1, from an ad).
    std::function<void(int score, bool isAds)> submitScore;
    int scoresSubmitted() const { return scoresSubmitted_; }

  protected:
    void start() override;
    void onDestroy() override;

  private:
    void SubmitScore(int score, bool isAds);
    platform::Routine ShowInterstitialNextFrame(std::string identifier);
    platform::Routine ShowRewardedVideoNextFrame(IAdnetworksManager::RewardedCallback callback);

    int scoresSubmitted_ = 0;
    int displayedToken_ = 0;
};

}  // namespace convoy
