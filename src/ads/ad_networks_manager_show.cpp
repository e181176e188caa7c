/*
 * Routes show, hide and readiness calls to the ad units in the active settings, with
 * initialization as the gate. Before initialization a banner request waits in a coroutine, while
 * interstitial and rewarded requests end at once and nudge initialization through CheckForceInit.
 * Once initialized, the unit found by name decides for itself whether it can show. Full-screen
 * shows also set up the shared loading popup first.
 */
#include "ads/ad_networks_manager.h"
#include "ads/loading_screen_popup.h"
#include "economy/application_manager.h"
#include "platform/engine.h"

namespace convoy {

void AdNetworksManager::ShowBanner(std::string_view unitName, std::string_view placement, bool isForced) {
    Log("Show Banner (s) " + std::string(unitName) + " " + std::string(placement) + " " +
        AdsNumber(engine().time().time()));
    if (isInitialized_) {
        if (BannerAdUnit* banner = GetBanner(unitName)) banner->Show(isForced);
        return;
    }
    // One banner request waits at a time. Further calls before initialization are dropped, so the
    // first call's unit, placement and isForced are the ones used later.
    if (isWaitingBanner_) return;
    Log("Waiting for init");
    isWaitingBanner_ = true;
    // The names are copied because the wait can span many frames and outlast the caller's views.
    startRoutine(ShowBannerAfterInit(std::string(unitName), std::string(placement), isForced));
}

platform::Routine AdNetworksManager::ShowBannerAfterInit(std::string unitName, std::string placement,
                                                         bool isForced) {
    while (!isInitialized_) co_await platform::NextFrame{};
    isWaitingBanner_ = false;
    Log("Show Banner after waitInit ");
    // Goes back through the public entry, which now takes the initialized branch and cannot start
    // another wait.
    ShowBanner(unitName, placement, isForced);
}

void AdNetworksManager::HideBanner() {
    Log(std::string("Hide Banner ? ") + (isInitialized_ ? "True" : "False"));
    if (isInitialized_ && adsSettingsToUse_ != nullptr) {
        // Hides every banner unit, as the call carries no name to pick one by.
        adsSettingsToUse_->bannerUnits.ForEach([](BannerAdUnit& unit) { unit.Hide(); });
    }
    // Runs even before initialization, so the overlay can be switched off with no banner units
    // around. An overlay marked as always shown stays.
    if (isShowBannerOverlay && !isShowBannerOverlayAlways && bannerOverlay) bannerOverlay(false);
}

void AdNetworksManager::ShowInterstitial(std::string_view identifier) {
    ShowInterstitial(nullptr, identifier, false);
}

void AdNetworksManager::ShowInterstitial(std::function<void()> onAdClosed, std::string_view identifier) {
    ShowInterstitial(std::move(onAdClosed), identifier, false);
}

// The popup is a single shared instance, so its break flag and timings belong to whichever unit
// was set up last. Call this just before that unit's Show. Without a popup the ad still goes
// ahead.
void AdNetworksManager::SetUpSpinner(const AdUnitDelayed& unit) const {
    LoadingScreenPopup* spinner = LoadingScreenPopup::Instance();
    if (spinner == nullptr) return;
    spinner->isAdsBreak = unit.isShowAdsBreakPopup;
    spinner->SetTimings(unit.adsBreakingTimingsCurrent());
}

// The other two overloads end here with isForced false. Each early return drops the request and
// leaves onAdClosed uncalled.
void AdNetworksManager::ShowInterstitial(std::function<void()> onAdClosed, std::string_view identifier,
                                         bool isForced) {
    Log("Show Interstitial ...");
    if (!isInitialized_) {
        CheckForceInit();
        Log("Not initialized!");
        return;
    }
    // Keeps two full-screen ads from overlapping: an interstitial gives way to a rewarded video
    // that is already showing.
    if (IsShowingRewardedVideo()) {
        Log("Not showing interstitial! (Rewarded is showing now!)");
        return;
    }
    InterstitialAdUnit* unit = adsSettingsToUse_->interstitialUnits.GetAdUnit(identifier);
    if (unit == nullptr) return;
    SetUpSpinner(*unit);
    unit->Show(std::move(onAdClosed), isForced, false);
}

// Every path that cannot show ends in the not-ready notice, and on those paths neither callback is
// stored or called. Even a forced request needs a loaded unit here, so it never reaches the unit's
// own waiting path.
void AdNetworksManager::ShowRewardedVideo(RewardedCallback onRewardVideoWatched, std::string_view identifier,
                                          bool isForced, std::string_view /*placement*/,
                                          std::function<void()> onShowingError) {
    Log("Show RewardedVideo...");
    if (!isInitialized_) {
        CheckForceInit();
        ShowPopupAdsNotReady();
        return;
    }
    RewardedAdUnit* unit = adsSettingsToUse_->rewardedVideoUnits.GetAdUnit(identifier);
    if (unit == nullptr) {
        ShowPopupAdsNotReady();
        return;
    }
    SetUpSpinner(*unit);
    if (unit->loadStatus() == LoadStatus::loaded) {
        // Stored before Show, so that an error raised during the call already finds its handler.
        unit->SetOnErrorCallback(std::move(onShowingError));
        unit->Show(std::move(onRewardVideoWatched), isForced);
        return;
    }
    ShowPopupAdsNotReady();
}

void AdNetworksManager::ShowPopupAdsNotReady() {
    Log(MESSAGE_ADS_NOT_READY);
    // The game's own no-video notice stands in for the native message box.
    if (ApplicationManager* app = ApplicationManager::Instance()) app->AlertNoAdsAvailable();
}

// Asking before initialization is not a pure query: it also calls CheckForceInit, so polling this
// can set initialization going.
bool AdNetworksManager::IsInterstitialLoaded(std::string_view identifier) {
    if (!isInitialized_) {
        CheckForceInit();
        return false;
    }
    const InterstitialAdUnit* unit = adsSettingsToUse_->interstitialUnits.GetAdUnit(identifier);
    // Reads the unit's own status, without the default-unit fallback that IsLoaded applies to an
    // empty identifier.
    return unit != nullptr && unit->loadStatus() == LoadStatus::loaded;
}

bool AdNetworksManager::IsRewardedVideoReady(std::string_view identifier) {
    if (!isInitialized_) {
        CheckForceInit();
        return false;
    }
    const RewardedAdUnit* unit = adsSettingsToUse_->rewardedVideoUnits.GetAdUnit(identifier);
    return unit != nullptr && unit->IsLoaded();
}

// Unlike the interstitial and rewarded getters below, a lookup before initialization returns null
// without calling CheckForceInit.
BannerAdUnit* AdNetworksManager::GetBanner(std::string_view name) {
    return isInitialized_ && adsSettingsToUse_ != nullptr ? adsSettingsToUse_->bannerUnits.GetAdUnit(name)
                                                          : nullptr;
}

InterstitialAdUnit* AdNetworksManager::GetInterstitial(std::string_view name) {
    if (!isInitialized_ || adsSettingsToUse_ == nullptr) {
        CheckForceInit();
        return nullptr;
    }
    return adsSettingsToUse_->interstitialUnits.GetAdUnit(name);
}

RewardedAdUnit* AdNetworksManager::GetRewardedVideo(std::string_view name) {
    if (!isInitialized_ || adsSettingsToUse_ == nullptr) {
        CheckForceInit();
        Log("GetRewardedVideo NOT INITED");
        return nullptr;
    }
    return adsSettingsToUse_->rewardedVideoUnits.GetAdUnit(name);
}

// The three showing queries are const and have no side effects: before initialization they just
// answer false.
bool AdNetworksManager::IsShowingInterstitial() const {
    return isInitialized_ && adsSettingsToUse_ != nullptr && adsSettingsToUse_->interstitialUnits.isShowing();
}

bool AdNetworksManager::IsShowingRewardedVideo() const {
    return isInitialized_ && adsSettingsToUse_ != nullptr &&
           adsSettingsToUse_->rewardedVideoUnits.isShowing();
}

bool AdNetworksManager::IsBannerShowing() const {
    return isInitialized_ && adsSettingsToUse_ != nullptr && adsSettingsToUse_->bannerUnits.isShowing();
}

}  // namespace convoy
