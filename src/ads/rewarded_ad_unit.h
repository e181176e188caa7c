#pragma once

#include <functional>
#include <utility>

#include "ads/ad_unit_delayed.h"

namespace convoy {

class RewardedAdUnit : public AdUnitDelayed {
  public:
    using RewardedCallback = std::function<void(bool watched)>;
    using AdUnitDelayed::AdUnitDelayed;

    // A rewarded show is always forced, whatever the caller passes.
    void Show() override;
    void Show(bool isForced) override;
    virtual void Show(RewardedCallback onRewardVideoWatched, bool isForced);

    void InvokeAndClear(bool isReward);
    void InvokeAndClear();
    void SetOnErrorCallback(std::function<void()> onError) { onError_ = std::move(onError); }
    bool IsHasOnErrorCallback() const { return static_cast<bool>(onError_); }
    void CountersReset(bool isTotal) override;

    int counterReward() const { return counterReward_; }
    int counterRewardTotal() const;

    AdSignal<bool> OnRewardVideoWatched;

  protected:
    void OnAdClosed() override;
    // The close without a result: the caller hears later.
    void CloseHoldingResult() { AdUnitDelayed::OnAdClosed(); }
    // A failed display: the error callback when there is one, and no result.
    void OnError();
    void CountRewardDisplayed();
    RewardedCallback TakeResultCallback() { return std::exchange(onRewardVideoWatchedCurrent_, nullptr); }
    // Tells the caller and every listener how a show ended.
    void Deliver(const RewardedCallback& callback, bool rewarded);

    bool isRewarded_ = false;

  private:
    RewardedCallback onRewardVideoWatchedCurrent_;
    std::function<void()> onError_;
    int counterReward_ = 0;
};

}  // namespace convoy
