#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ads/ad_networks_helper.h"
#include "ads/ad_signal.h"
#include "ads/ad_unit_enums.h"
#include "ads/ads_intervals.h"
#include "ads/ads_settings.h"
#include "ads/i_adnetworks_initializer.h"
#include "ads/i_adnetworks_manager.h"
#include "ads/mediation_event_hub.h"
#include "ads/placements.h"
#include "core/singleton.h"
#include "platform/mediation_sdk.h"

namespace convoy {

class AllInOneMainThreadDispatcher;
class RemoteValues;

// Owns the ad units in force, brings the mediation SDK up, passes the player's consent to it and serves
// the game's banner, interstitial and rewarded requests. The game reaches it through the facade and
// `Current()`, which may be a layer wrapped around it.
class AdNetworksManager : public Singleton<AdNetworksManager>,
                          public IAdnetworksManager,
                          public IAdnetworksInitializer {
  public:
    static constexpr std::string_view MESSAGE_ADS_NOT_READY = "Ads are not ready. Please wait and try again.";
    // The SDK is asked again this often while it has not reported initialisation.
    static constexpr double kReInitSeconds = 3.0;
    // The player's last consent answer as the consent component stores it (1 = given).
    static constexpr const char* kStoredConsentKey = "_isAnalyticsEnabledLastTime";

    // The SDK and the remote values must outlive the manager; so must settings given to Initialize.
    AdNetworksManager(AdsSettings settingsDefault, platform::MediationSdk& sdk, RemoteValues& remote);
    ~AdNetworksManager() override;

    // The registered current manager, else the manager of the scene; none when the scene has no ads.
    static IAdnetworksManager* Current();
    // The first registration wins; a second one is refused with an error line.
    static bool SetCurrentManager(IAdnetworksManager& manager);
    static void Log(std::string_view msg);
    // The same line from its parts, put together without allocating.
    static void LogParts(std::initializer_list<std::string_view> parts);

    // IAdnetworksManager
    platform::SceneObject& ManagerObject() override { return sceneObject(); }
    void HideBanner() override;
    void ShowBanner(std::string_view unitName, std::string_view placement, bool isForced) override;
    void ShowInterstitial(std::string_view identifier) override;
    void ShowInterstitial(std::function<void()> onAdClosed, std::string_view identifier) override;
    void ShowInterstitial(std::function<void()> onAdClosed, std::string_view identifier, bool isForced);
    void ShowRewardedVideo(RewardedCallback onRewardVideoWatched, std::string_view identifier, bool isForced,
                           std::string_view placement, std::function<void()> onShowingError) override;
    bool IsInterstitialLoaded(std::string_view identifier) override;
    bool IsRewardedVideoReady(std::string_view identifier) override;
    bool RewardedVideoLoaded(std::string_view name) override { return IsRewardedVideoReady(name); }
    BannerAdUnit* GetBanner(std::string_view name) override;
    InterstitialAdUnit* GetInterstitial(std::string_view name) override;
    RewardedAdUnit* GetRewardedVideo(std::string_view name) override;

    // IAdnetworksInitializer
    void Initialize(bool GDPRConsent) override { Initialize(nullptr, GDPRConsent); }
    void Initialize(AdsSettings* settings, bool GDPRConsent) override;
    // A later consent answer of the player: kept for the next initialisation and passed to the SDK now.
    void OnConsentChanged(bool consent);

    bool IsInitialized() const { return isInitialized_; }
    bool isWaitInit() const { return isWaitInit_; }
    bool IsShowingInterstitial() const;
    bool IsShowingRewardedVideo() const;
    bool IsBannerShowing() const;
    void AddAdsAllowChecker(std::function<bool()> checker) { isAdsAllowed_.push_back(std::move(checker)); }
    bool IsAdsAllowed() const;
    bool isBlockLoading() const { return isNotReadyDebug_; }
    void setBlockLoading(bool blocked);
    void SetBannerOverlay(bool isBannerShowing);
    void TriggerPauseForAds();
    void ShowPopupAdsNotReady();
    void Reset();

    // What the units use.
    AdNetworksHelper& helper() { return helper_; }
    AllInOneMainThreadDispatcher& dispatcher();
    MediationEventHub& events() { return *hub_; }
    platform::MediationSdk& sdk() { return sdk_; }
    AdsIntervals& intervals() { return intervals_; }
    const Placements& placements() const { return placements_; }
    const RemoteValues& remote() const { return remote_; }
    bool isLog() const { return isLog_; }
    double initTime() const { return initTime_; }
    // The default unit of a format in the settings in force, without starting anything.
    AdUnit* DefaultUnit(AdUnitType type) const;
    const AdsSettings* adUnitsCurrent() const { return adsSettingsToUse_; }
    const AdsSettings& settingsDefault() const { return settingsDefault_; }
    bool GDPRConsent() const { return gdprConcent_; }

    std::string googleAppId;  // a setting; nothing reads it
    std::string sdkKey;       // a setting; never logged
    bool autoInitialize = true;
    bool isShowBannerOverlay = true;
    bool isShowBannerOverlayAlways = true;
    bool isMaxDebugging = false;
    // Where the dark band behind the banner hangs; the scene gives the manager one.
    std::function<void(bool on)> bannerOverlay;

    AdSignal<> onPauseForAds;
    // Every unit, when its ad is about to be handed to the SDK.
    AdSignal<AdUnitType> OnAdsTypeShowed;
    // Every full-screen unit, when the SDK reports its ad on screen.
    AdSignal<AdUnitType> OnAdDisplayed;

  protected:
    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;

  private:
    static bool StoredConsent();
    // One initialisation in flight: requests before the SDK answers wait for it instead of restarting it.
    void CheckForceInit();
    platform::Routine PassConsent();
    platform::Routine InitSdk();
    platform::Routine ShowBannerAfterInit(std::string unitName, std::string placement, bool isForced);
    void OnSdkEvent(const platform::MediationEvent& event);
    void OnSdkInitialized(bool consentDialogShown);
    void SetUpSpinner(const AdUnitDelayed& unit) const;

    AdsSettings settingsDefault_;
    platform::MediationSdk& sdk_;
    RemoteValues& remote_;
    AdNetworksHelper helper_;
    AdsIntervals intervals_;
    Placements placements_;
    std::unique_ptr<MediationEventHub> hub_;
    AllInOneMainThreadDispatcher* dispatcher_ = nullptr;
    AdsSettings* adsSettingsToUse_ = nullptr;
    std::vector<std::function<bool()>> isAdsAllowed_;
    bool isInitialized_ = false;
    bool isInitAllowed_ = false;
    bool isWaitInit_ = false;
    bool isWaitingBanner_ = false;
    bool gdprConcent_ = false;
    bool isNotReadyDebug_ = false;
    bool isLog_ = true;
    double initTime_ = 0.0;
    int hubToken_ = 0;
    platform::RoutineHandle initRoutine_;
    platform::RoutineHandle consentRoutine_;
    platform::RoutineHandle unitsRoutine_;
};

}  // namespace convoy
