/*
 * Connects an interstitial unit to the mediation SDK. The first load starts when the SDK reports
 * that it is initialised, and later events drive the load status, the display mark, clicks and the
 * close. ShowAds announces the show and pauses the game before calling the SDK, and the Hidden
 * event ends in the base close, which runs the callback and loads the next ad.
 */
#include "ads/ad_networks_manager.h"
#include "ads/max_ads_units.h"

namespace convoy {

using Kind = platform::MediationEvent::Kind;

void MaxAdsInterstitialAdUnit::Initialize(bool GDPRConsent, AdNetworksManager& caller) {
    SetIdentity("interstitial", AdUnitType::interstitial);
    // The base gets the manager even without an identifier, because Show then has to reach the
    // default unit through it. Only the event subscription is skipped.
    InterstitialAdUnit::Initialize(GDPRConsent, caller);
    if (isIdentifierValid()) {
        token_ =
            caller.events().events.Add([this](const platform::MediationEvent& event) { OnEvent(event); });
    }
}

void MaxAdsInterstitialAdUnit::Dispose() {
    if (caller() != nullptr && token_ != 0) caller()->events().events.Remove(token_);
    token_ = 0;
    InterstitialAdUnit::Dispose();
}

void MaxAdsInterstitialAdUnit::Load() {
    if (!IsCanLoad()) {
        RetryLoadAfter();
        return;
    }
    // Set before the request is handed over, so an event raised by the request finds the unit
    // already loading.
    setLoadStatus(LoadStatus::loading);
    Log("LOAD Inter max");
    caller()->helper().ActionDelayedMaxDepends([this] {
        // The helper may run this after the unit has lost its manager.
        if (caller() != nullptr) caller()->sdk().LoadInterstitial(identifier());
    });
}

void MaxAdsInterstitialAdUnit::ShowAds() {
    if (!caller()->IsAdsAllowed()) {
        Log("MaxInter NotAllowed");
        // Returns before the show is announced, so the game is not paused for an ad that will not
        // appear.
        return;
    }
    OnAdsShowTrigger();
    caller()->TriggerPauseForAds();
    tstamp_ = GameTime();
    const std::string placement = caller()->placements().Get();
    Log("Show with placements: " + placement);
    caller()->sdk().ShowInterstitial(identifier(), placement);
}

void MaxAdsInterstitialAdUnit::AdsNotShowedHandler() { Log("not showed!"); }

void MaxAdsInterstitialAdUnit::OnEvent(const platform::MediationEvent& event) {
    // Handled before the unit filter, since it starts the first load whichever unit the event
    // names.
    if (event.kind == Kind::Initialized) {
        Load();
        return;
    }
    if (!IsEventFor(event, platform::MediationFormat::Interstitial, identifier())) return;
    switch (event.kind) {
        case Kind::Loaded:
            OnLoaded();
            break;
        case Kind::LoadFailed:
            OnLoadingFailed();
            break;
        case Kind::DisplayFailed:
            OnShowFailed();
            break;
        case Kind::Displayed:
            MarkDisplayed();
            caller()->OnAdDisplayed.Raise(type());
            break;
        case Kind::Clicked:
            AddClick();
            break;
        case Kind::Hidden:
            // With tstamp_ at 100 and the game time at 130 this logs 30, and tstamp_ then moves to
            // 130.
            Log("Hidden at " + AdsNumber(GameTime()) + ", shown for " + AdsNumber(GameTime() - tstamp_));
            tstamp_ = GameTime();
            // This only queues the close; the callback and the next load run when the dispatcher
            // drains.
            OnAdClosed();
            break;
        case Kind::Initialized:
        case Kind::Reward:
            break;
    }
}

}  // namespace convoy
