/*
 * Gives a banner its identity, can show it as soon as it is initialised, and raises the manager's
 * overlay before the show is announced.
 */
#include "ads/banner_ad_unit.h"

#include "ads/ad_networks_manager.h"

namespace convoy {

void BannerAdUnit::Initialize(bool GDPRConsent, AdNetworksManager& caller) {
    SetIdentity("banner", AdUnitType::banner);
    AdUnit::Initialize(GDPRConsent, caller);
    if (isShowOnLoad) {
        Log("Show banner on load");
        Show(true);
    }
}

void BannerAdUnit::Hide() {
    Log("Hide    " + AdsNumber(GameTime()));
    timeShowWait_ = GameTime();
    // Back to loaded rather than none: a leaf that loads only from none or failed then keeps its
    // hidden banner.
    setLoadStatus(LoadStatus::loaded);
    isNeedToShow_ = false;
}

void BannerAdUnit::ShowAds() {
    Log("### _caller.SetBannerOverlay(true);");
    if (caller() != nullptr && caller()->isShowBannerOverlay) caller()->SetBannerOverlay(true);
    OnAdsShowTrigger();
}

}  // namespace convoy
