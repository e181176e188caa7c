#pragma once

#include <string>
#include <string_view>

namespace convoy::platform {

// What the ad-mediation SDK is asked to do and what it answers. A phone build puts the vendor's SDK
// behind it; desktop and headless runs use the simulated one (ads_sim/). Every event may arrive on a
// thread of the SDK's own, never assume the main thread.
enum class MediationFormat { Banner, Interstitial, Rewarded };
enum class BannerPosition { TopCenter, BottomCenter };

struct MediationEvent {
    enum class Kind { Initialized, Loaded, LoadFailed, Displayed, DisplayFailed, Clicked, Hidden, Reward };
    Kind kind = Kind::Initialized;
    MediationFormat format = MediationFormat::Interstitial;
    std::string adUnitId;             // empty for Initialized
    int errorCode = 0;                // LoadFailed, DisplayFailed
    bool consentDialogShown = false;  // Initialized
};

class MediationListener {
  public:
    virtual ~MediationListener() = default;
    // Called on an SDK thread.
    virtual void OnMediationEvent(const MediationEvent& event) = 0;
};

class MediationSdk {
  public:
    virtual ~MediationSdk() = default;

    // The listener must outlive the SDK's use of it; null stops delivery.
    virtual void SetListener(MediationListener* listener) = 0;
    // Answered by an Initialized event.
    virtual void Initialize() = 0;
    virtual void SetHasUserConsent(bool consent) = 0;
    virtual void ShowMediationDebugger() = 0;

    virtual void LoadInterstitial(std::string_view adUnitId) = 0;
    virtual void ShowInterstitial(std::string_view adUnitId, std::string_view placement) = 0;
    virtual void LoadRewardedAd(std::string_view adUnitId) = 0;
    virtual void ShowRewardedAd(std::string_view adUnitId, std::string_view placement) = 0;

    virtual void CreateBanner(std::string_view adUnitId, BannerPosition position) = 0;
    virtual void SetBannerPlacement(std::string_view adUnitId, std::string_view placement) = 0;
    virtual void ShowBanner(std::string_view adUnitId) = 0;
    virtual void HideBanner(std::string_view adUnitId) = 0;
    virtual void DestroyBanner(std::string_view adUnitId) = 0;

    // Once a frame on the main thread: lets an SDK that has no threads of its own hand over what is due.
    virtual void Pump() = 0;
};

}  // namespace convoy::platform
