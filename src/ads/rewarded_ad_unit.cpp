/*
 * Carries a rewarded show's callback and outcome from the request to the result. Show stores the
 * callback; InvokeAndClear, also run by the close, takes it out and passes the outcome to it and
 * then to the listeners. A failed display goes through OnError instead, which drops the callback
 * without raising a result.
 */
#include "ads/rewarded_ad_unit.h"

#include "platform/services.h"

namespace convoy {

void RewardedAdUnit::Show() { AdUnitDelayed::Show(true); }

void RewardedAdUnit::Show(bool /*isForced*/) {
    isRewarded_ = false;
    AdUnitDelayed::Show(true);
}

void RewardedAdUnit::Show(RewardedCallback onRewardVideoWatched, bool isForced) {
    onRewardVideoWatchedCurrent_ = std::move(onRewardVideoWatched);
    Show(isForced);
}

void RewardedAdUnit::InvokeAndClear(bool isReward) {
    isRewarded_ = isReward;
    InvokeAndClear();
}

void RewardedAdUnit::InvokeAndClear() {
    Log(std::string("!! InvokeAndClear  ") + (isRewarded_ ? "True" : "False"));
    // Cleared before anyone hears the result: a listener may well ask for the next video at once.
    const bool rewarded = std::exchange(isRewarded_, false);
    // The callback leaves its field before it is called, so one that starts another show can store
    // the next callback without losing it.
    Deliver(TakeResultCallback(), rewarded);
}

void RewardedAdUnit::Deliver(const RewardedCallback& callback, bool rewarded) {
    if (callback) {
        Log("INVOKE ");
        callback(rewarded);
    }
    OnRewardVideoWatched.Raise(rewarded);
}

void RewardedAdUnit::OnError() {
    // The handler serves one failure. Everything is cleared before it runs, so what it sets up for
    // a new show stays in place.
    std::function<void()> onError = std::exchange(onError_, nullptr);
    onRewardVideoWatchedCurrent_ = nullptr;
    isRewarded_ = false;
    if (onError) onError();
}

void RewardedAdUnit::CountRewardDisplayed() {
    ++counterReward_;
    AddToTotal("rew");
}

int RewardedAdUnit::counterRewardTotal() const { return platform::Prefs().getInt(CounterKey("rew")); }

void RewardedAdUnit::CountersReset(bool isTotal) {
    AdUnitDelayed::CountersReset(isTotal);
    if (isTotal) {
        platform::Prefs().setInt(CounterKey("rew"), 0);
    } else {
        counterReward_ = 0;
    }
}

void RewardedAdUnit::OnAdClosed() {
    InvokeAndClear();
    AdUnitDelayed::OnAdClosed();
}

}  // namespace convoy
