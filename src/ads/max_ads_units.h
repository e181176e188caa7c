#pragma once

#include "ads/ad_units.h"
#include "platform/mediation_sdk.h"

namespace convoy {

// The units bound to the mediation SDK: they make its load, show, hide and destroy calls and turn its
// events (already on the main thread, see MediationEventHub) into the state machine's steps.

class MaxAdsInterstitialAdUnit final : public InterstitialAdUnit {
  public:
    using InterstitialAdUnit::InterstitialAdUnit;

    void Initialize(bool GDPRConsent, AdNetworksManager& caller) override;
    void Load() override;
    void Dispose() override;

  protected:
    void ShowAds() override;
    void AdsNotShowedHandler() override;

  private:
    void OnEvent(const platform::MediationEvent& event);

    double tstamp_ = 0.0;
    int token_ = 0;
};

class MaxAdsRewardedAdUnit final : public RewardedAdUnit {
  public:
    // A reward the SDK reports after the ad has closed still pays when it comes this soon.
    static constexpr double kLateRewardSeconds = 1.0;

    using RewardedAdUnit::RewardedAdUnit;
    using RewardedAdUnit::Show;

    void Initialize(bool GDPRConsent, AdNetworksManager& caller) override;
    void Load() override;
    void Dispose() override;
    void Show(RewardedCallback onRewardVideoWatched, bool isForced) override;

  protected:
    void ShowAds() override;
    void AdsNotShowedHandler() override;

  private:
    void OnEvent(const platform::MediationEvent& event);
    void OnHidden();
    platform::Routine AwaitLateReward();
    void SettleLateResult(bool rewarded);

    int token_ = 0;
    // The result of a closed show that is still waiting for a late reward event.
    RewardedCallback lateResult_;
};

class MaxAdsBannerUnit final : public BannerAdUnit {
  public:
    using BannerAdUnit::BannerAdUnit;

    void Initialize(bool GDPRConsent, AdNetworksManager& caller) override;
    void Load() override;
    void Dispose() override;
    void Hide() override;

  protected:
    void ShowAds() override;
    void AdsNotShowedHandler() override;

  private:
    void OnEvent(const platform::MediationEvent& event);

    bool isBannerCreated_ = false;
    int token_ = 0;
};

}  // namespace convoy
