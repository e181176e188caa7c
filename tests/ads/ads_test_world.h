#pragma once

#include <memory>
#include <string>
#include <utility>

#include "ads/ad_networks_manager.h"
#include "ads/all_in_one_main_thread_dispatcher.h"
#include "ads/max_ads_units.h"
#include "ads/remote_values.h"
#include "platform/ads_sim/simulated_mediation_sdk.h"
#include "platform/network_status.h"
#include "support/test_engine.h"
#include "support/test_services.h"

namespace convoy::testing {

inline constexpr const char* kBannerId = "ban-test-1";
inline constexpr const char* kInterId = "int-test-2";
inline constexpr const char* kRewardedId = "rew-test-3";

// One unit of each format, no interstitial interval.
inline AdsSettings TestAdsSettings() {
    AdsSettings settings;
    settings.bannerUnits.adUnit = std::make_unique<MaxAdsBannerUnit>("", kBannerId);
    settings.interstitialUnits.adUnit = std::make_unique<MaxAdsInterstitialAdUnit>("", kInterId);
    settings.rewardedVideoUnits.adUnit = std::make_unique<MaxAdsRewardedAdUnit>("", kRewardedId);
    return settings;
}

// Every unit filled after a second; full-screen ads run 5 s and may be closed after 2 s.
inline platform::SimulatedSdkSettings TestSdkSettings() {
    platform::SimulatedSdkSettings sdk;
    sdk.initSeconds = 0.5;
    for (auto [id, format] : {std::pair{kBannerId, platform::MediationFormat::Banner},
                              std::pair{kInterId, platform::MediationFormat::Interstitial},
                              std::pair{kRewardedId, platform::MediationFormat::Rewarded}}) {
        sdk.units.push_back({id, format, 100, 1.0, 204, 5.0, 2.0});
    }
    return sdk;
}

// The network comes back when the test ends, whatever it switched.
struct NetworkGuard {
    ~NetworkGuard() { platform::SetNetworkReachable(true); }
};

// The ad manager on the simulated SDK in a fresh engine, with a clock that moves with the frames.
struct AdsWorld {
    // `autoInitialize` false: the manager waits to be initialised (by the start-up chain).
    explicit AdsWorld(platform::SimulatedSdkSettings sdkSettings = TestSdkSettings(),
                      AdsSettings settings = TestAdsSettings(), int storedConsent = -1,
                      bool autoInitialize = true)
        : sdk(std::move(sdkSettings), services.clock, 7) {
        if (storedConsent >= 0) services.prefs.setInt(AdNetworksManager::kStoredConsentKey, storedConsent);
        platform::SceneObject& object = world.engine.createObject("AdNetworksManager");
        object.addComponent<AllInOneMainThreadDispatcher>();
        // Inactive while it is set up, so it wakes with its settings in place.
        object.setActive(false);
        manager = &object.addComponent<AdNetworksManager>(std::move(settings), sdk, remote);
        manager->autoInitialize = autoInitialize;
        object.setActive(true);
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            services.clock.advance(kFrame);
            world.engine.step(kFrame);
        }
    }
    void Advance(double seconds) { Frames(static_cast<int>(seconds / kFrame + 0.5)); }
    // Up, and every unit loaded.
    void Ready() { Advance(4.0); }

    BannerAdUnit& banner() { return *manager->GetBanner(""); }
    InterstitialAdUnit& interstitial() { return *manager->GetInterstitial(""); }
    RewardedAdUnit& rewarded() { return *manager->GetRewardedVideo(""); }

    static constexpr double kFrame = 1.0 / 60.0;

    NetworkGuard network;
    TestServices services;
    LogCapture log;
    RemoteValues remote;
    // Before the engine, so the manager lets go of the SDK before the SDK goes.
    platform::SimulatedMediationSdk sdk;
    TestEngine world;
    AdNetworksManager* manager = nullptr;
};

}  // namespace convoy::testing
