/*
 * Connects a banner unit to the mediation SDK. Initialize subscribes to the manager's events, Load
 * creates the SDK banner through the helper, and the events that match this unit update its load
 * status and clicks. ShowAds and Hide work on that same banner, and isBannerCreated_ records that
 * there is one to destroy before a new load or on disposal.
 */
#include "ads/ad_networks_manager.h"
#include "ads/max_ads_units.h"

namespace convoy {

using Kind = platform::MediationEvent::Kind;

void MaxAdsBannerUnit::Initialize(bool GDPRConsent, AdNetworksManager& caller) {
    SetIdentity("banner", AdUnitType::banner);
    // Without an identifier the unit takes no part: it is not handed the manager and gets no
    // events.
    if (!isIdentifierValid()) return;
    BannerAdUnit::Initialize(GDPRConsent, caller);
    token_ = caller.events().events.Add([this](const platform::MediationEvent& event) { OnEvent(event); });
}

void MaxAdsBannerUnit::Dispose() {
    // Read before the base Dispose, so the clean-up below does not depend on what caller() returns
    // afterwards.
    AdNetworksManager* manager = caller();
    BannerAdUnit::Dispose();
    if (manager == nullptr || !isIdentifierValid()) return;
    if (token_ != 0) manager->events().events.Remove(token_);
    token_ = 0;
    if (isBannerCreated_) manager->sdk().DestroyBanner(identifier());
    isBannerCreated_ = false;
}

void MaxAdsBannerUnit::Load() {
    if (!IsCanLoad()) {
        RetryLoadAfter();
        return;
    }
    const LoadStatus status = loadStatus();
    // A banner that is loading, loaded or showing is left alone; only none and failed lead to a
    // new one.
    if ((status != LoadStatus::none && status != LoadStatus::failed) || isNotReadyDebug) return;
    if (isBannerCreated_) {
        caller()->sdk().DestroyBanner(identifier());
        isBannerCreated_ = false;
        setLoadStatus(LoadStatus::none);
    }
    const auto position = adPosition == Position::Top ? platform::BannerPosition::TopCenter
                                                      : platform::BannerPosition::BottomCenter;
    caller()->helper().ActionDelayedMaxDepends([this, position] {
        // The helper may run this later, when the unit has already lost its manager.
        if (caller() != nullptr) caller()->sdk().CreateBanner(identifier(), position);
    });
    setLoadStatus(LoadStatus::loading);
    isBannerCreated_ = true;
}

void MaxAdsBannerUnit::ShowAds() {
    if (!caller()->IsAdsAllowed()) {
        Log("MaxBanner NotAllowed");
        return;
    }
    // Comes after the permission check, so a refused show neither raises the overlay nor is
    // announced.
    BannerAdUnit::ShowAds();
    const std::string placement = caller()->placements().Get();
    Log("Show with placements: " + placement);
    // The placement is set before the banner is shown, so that the show goes out under it.
    caller()->sdk().SetBannerPlacement(identifier(), placement);
    Log("Show banner");
    caller()->sdk().ShowBanner(identifier());
}

void MaxAdsBannerUnit::AdsNotShowedHandler() { Log("not showed!"); }

void MaxAdsBannerUnit::Hide() {
    BannerAdUnit::Hide();
    if (caller() != nullptr) caller()->sdk().HideBanner(identifier());
}

void MaxAdsBannerUnit::OnEvent(const platform::MediationEvent& event) {
    if (!IsEventFor(event, platform::MediationFormat::Banner, identifier())) return;
    if (event.kind == Kind::Loaded) {
        OnLoaded();
    } else if (event.kind == Kind::LoadFailed) {
        OnLoadingFailed();
    } else if (event.kind == Kind::Clicked) {
        AddClick();
    }
}

}  // namespace convoy
