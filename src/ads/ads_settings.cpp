/*
 * Passes each call on to the three format groups in a fixed order: banner, interstitial, rewarded.
 */
#include "ads/ads_settings.h"

namespace convoy {

void AdsSettings::Initialize(bool GDPRConsent, AdNetworksManager& caller) {
    bannerUnits.Initialize(GDPRConsent, caller);
    interstitialUnits.Initialize(GDPRConsent, caller);
    rewardedVideoUnits.Initialize(GDPRConsent, caller);
}

void AdsSettings::Dispose() {
    bannerUnits.Dispose();
    interstitialUnits.Dispose();
    rewardedVideoUnits.Dispose();
}

void AdsSettings::setNotReadyDebug(bool blocked) {
    // The groups keep their own copies of this flag, so setting one group directly leaves this one
    // unchanged.
    isDebug_ = blocked;
    bannerUnits.setNotReadyDebug(blocked);
    interstitialUnits.setNotReadyDebug(blocked);
    rewardedVideoUnits.setNotReadyDebug(blocked);
}

}  // namespace convoy
