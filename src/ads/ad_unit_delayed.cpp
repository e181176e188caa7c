/*
 * Puts the loading spinner between a request for a full-screen ad and the ad itself. Show falls
 * back to AdUnit::Show when there is no popup; otherwise it gives the spinner two callbacks, one
 * that shows the ad and one that reports it as not shown. The close and failure handlers hide the
 * spinner again. Both callbacks hold a raw this, so the unit must outlive the wait.
 */
#include "ads/ad_unit_delayed.h"

#include "ads/ad_networks_manager.h"
#include "ads/loading_screen_popup.h"

namespace convoy {

std::optional<AdsLoadingScreenTimings> AdUnitDelayed::adsBreakingTimingsCurrent() const {
    if (!isAdsBreakCustomTimings) return std::nullopt;
    return adsBreakTimings;
}

void AdUnitDelayed::Show(bool isForced) {
    LoadingScreenPopup* spinner = LoadingScreenPopup::Instance();
    if (spinner == nullptr) {
        AdUnit::Show(isForced);
        return;
    }
    if (!isForced && !IsLoaded()) {
        Log("Can't show with spinner (not loaded)");
        AdsNotShowedHandler();
        return;
    }
    Log("Show with spinner...");
    spinner->Show(
        *this,
        [this] {
            Log("SHOW AFTER spinner");
            setLoadStatus(LoadStatus::showing);
            ShowAds();
        },
        [this] {
            Log("Can't show AFTER spinner");
            AdsNotShowedHandler();
        });
}

void AdUnitDelayed::HideSpinner() const {
    if (LoadingScreenPopup* spinner = LoadingScreenPopup::Instance()) spinner->Hide();
}

void AdUnitDelayed::OnAdClosed() {
    Log("_Closed! (add cooldown) HideSpinner");
    HideSpinner();
    // The interval restarts at the close, so the ad's own length doesn't use it up.
    if (caller() != nullptr) caller()->intervals().OnAdsWatch();
    AdUnit::OnAdClosed();
}

void AdUnitDelayed::OnShowFailed() {
    AdUnit::OnShowFailed();
    Log("####### HIDE ON FAILED");
    HideSpinner();
}

}  // namespace convoy
