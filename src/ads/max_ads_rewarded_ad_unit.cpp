/*
 * Connects a rewarded unit to the mediation SDK and makes sure a reward that arrives just after
 * the close still counts. A Reward event before Hidden sets isRewarded_, and the close then goes
 * the normal way. If Hidden comes first, the result callback moves to lateResult_ and is answered
 * by whichever happens first: a late Reward, the end of the wait, or the next ad being displayed.
 * A failed display is answered through the error callback if there is one, otherwise through the
 * result callback.
 */
#include "ads/ad_networks_manager.h"
#include "ads/max_ads_units.h"

namespace convoy {

using Kind = platform::MediationEvent::Kind;

void MaxAdsRewardedAdUnit::Initialize(bool GDPRConsent, AdNetworksManager& caller) {
    SetIdentity("rewarded", AdUnitType::rewarded_video);
    RewardedAdUnit::Initialize(GDPRConsent, caller);
    // The base already has the manager, so Show can still pass the request to the default unit;
    // only the events are skipped.
    if (!isIdentifierValid()) {
        Log("No identifier - skip");
        return;
    }
    token_ = caller.events().events.Add([this](const platform::MediationEvent& event) { OnEvent(event); });
}

void MaxAdsRewardedAdUnit::Dispose() {
    // Read before the base Dispose, so removing the subscription does not depend on what caller()
    // returns afterwards.
    AdNetworksManager* manager = caller();
    RewardedAdUnit::Dispose();
    if (manager != nullptr && token_ != 0) manager->events().events.Remove(token_);
    token_ = 0;
}

void MaxAdsRewardedAdUnit::Load() {
    if (!IsCanLoad()) {
        RetryLoadAfter();
        return;
    }
    caller()->sdk().LoadRewardedAd(identifier());
    setLoadStatus(LoadStatus::loading);
    caller()->helper().ActionDelayedMaxDepends([this] {
        if (caller() != nullptr) caller()->sdk().LoadRewardedAd(identifier());
    });
}

void MaxAdsRewardedAdUnit::Show(RewardedCallback onRewardVideoWatched, bool isForced) {
    if (caller() == nullptr || !caller()->IsAdsAllowed()) {
        Log("MaxRewarded NotAllowed");
        // Neither result is reported here: the callback is dropped without being called.
        return;
    }
    if (!isIdentifierValid()) {
        Log("(default_identifier) intervals is OK - show default ads");
        auto* fallback = static_cast<RewardedAdUnit*>(caller()->DefaultUnit(AdUnitType::rewarded_video));
        // Comparing with this stops a default unit without an identifier from calling itself
        // forever.
        if (fallback != nullptr && fallback != this)
            fallback->Show(std::move(onRewardVideoWatched), isForced);
        return;
    }
    RewardedAdUnit::Show(std::move(onRewardVideoWatched), isForced);
}

void MaxAdsRewardedAdUnit::ShowAds() {
    // Asked again because permission may have changed between the request and the moment the ad is
    // ready.
    if (!caller()->IsAdsAllowed()) {
        Log("MaxRewarded_ NotAllowed");
        return;
    }
    OnAdsShowTrigger();
    caller()->TriggerPauseForAds();
    const std::string placement = caller()->placements().Get();
    Log("Show with placements: " + placement);
    caller()->sdk().ShowRewardedAd(identifier(), placement);
}

void MaxAdsRewardedAdUnit::AdsNotShowedHandler() {
    Log("Not showed! OnReward(false)");
    // Cleared before the answer goes out, so a reward left from an earlier ad does not count for
    // this one.
    isRewarded_ = false;
    InvokeAndClear();
}

void MaxAdsRewardedAdUnit::OnHidden() {
    Log("OnRewardedAdHiddenEvent");
    if (isRewarded_) {
        OnAdClosed();
        return;
    }
    // Some networks report the reward just after the close: the answer waits a moment for it.
    lateResult_ = TakeResultCallback();
    StartRoutine(AwaitLateReward());
    CloseHoldingResult();
}

platform::Routine MaxAdsRewardedAdUnit::AwaitLateReward() {
    co_await platform::WaitForSecondsRealtime{kLateRewardSeconds};
    // Empty when a late Reward or the next Displayed has already given the answer, or when no
    // callback was set.
    if (!lateResult_) co_return;
    Log("Not rewarded - OnReward(false)");
    Deliver(std::exchange(lateResult_, nullptr), false);
}

void MaxAdsRewardedAdUnit::SettleLateResult(bool rewarded) {
    // Emptied before the call, so the callback is answered once, even if it leads back here.
    if (lateResult_) Deliver(std::exchange(lateResult_, nullptr), rewarded);
}

void MaxAdsRewardedAdUnit::OnEvent(const platform::MediationEvent& event) {
    if (!IsEventFor(event, platform::MediationFormat::Rewarded, identifier())) return;
    switch (event.kind) {
        case Kind::Loaded:
            Log("OnRewardedAdLoadedEvent");
            OnLoaded();
            break;
        case Kind::LoadFailed:
            Log("OnRewardedAdLoadFailedEvent");
            OnLoadingFailed();
            break;
        case Kind::Displayed:
            Log("OnRewardedAdDisplayedEvent");
            MarkDisplayed();
            // A new ad is up: the previous one's reward can no longer come.
            SettleLateResult(false);
            CountRewardDisplayed();
            // Each ad starts without a reward, so a Reward that came after the last close with no
            // callback waiting is not credited to this one.
            isRewarded_ = false;
            caller()->OnAdDisplayed.Raise(type());
            break;
        case Kind::DisplayFailed:
            Log("OnRewardedAdFailedToDisplayEvent code: " + std::to_string(event.errorCode));
            OnShowFailed();
            // Either the error callback or the negative result is used, not both from here.
            if (IsHasOnErrorCallback()) {
                Log("ErrorCallback - EXIST.");
                OnError();
            } else {
                Log("NO ErrorCallback - Invoke&Clear");
                isRewarded_ = false;
                InvokeAndClear();
            }
            break;
        case Kind::Hidden:
            OnHidden();
            break;
        case Kind::Clicked:
            AddClick();
            break;
        case Kind::Reward:
            Log("Rewarded " + event.adUnitId + "  " + identifier() + " True");
            // A waiting callback means the ad has already closed, so it is answered at once.
            // Otherwise the ad is still up, and the flag is kept for OnHidden.
            if (lateResult_) {
                SettleLateResult(true);
            } else {
                isRewarded_ = true;
            }
            break;
        case Kind::Initialized:
            break;
    }
}

}  // namespace convoy
