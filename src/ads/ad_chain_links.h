#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "ads/adnetworks_initializer_base.h"
#include "ads/ads_settings.h"
#include "platform/routine.h"

namespace convoy {

// First link: the VPN check has passed. It also keeps every ad unit from loading while the check does
// not stand.
class AdNetworksManagerVpnInitializer : public AdnetworksInitializerBase<AdNetworksManagerVpnInitializer> {
  protected:
    std::string_view typeTargetManager() const override { return "AdNetworksGDPRInitializer"; }
    void start() override;
    void onDestroy() override;

  private:
    int listener_ = 0;
    bool subscribed_ = false;
};

// Second link: the player's ads answer is known; it is the consent the chain passes on.
class AdNetworksGDPRInitializer : public AdnetworksInitializerBase<AdNetworksGDPRInitializer> {
  public:
    void Initialize(bool GDPRConsent) override;
    void Initialize(AdsSettings* settings, bool GDPRConsent) override;

  protected:
    std::string_view typeTargetManager() const override { return "AdnetworksAppdependentInitializer"; }
    void start() override;
    void onDestroy() override;

  private:
    void OnGdprConsent(bool value);
    void ForceConsent();

    bool isConsent_ = false;
    int listener_ = 0;
};

// The ad settings for each combination of the two partner apps; a missing one means the manager's own.
struct PartnerAppSettings {
    std::array<std::string, 2> partnerApps;  // package ids: first, second
    std::unique_ptr<AdsSettings> settingsNone;
    std::unique_ptr<AdsSettings> settingsFirstApp;
    std::unique_ptr<AdsSettings> settingsSecondApp;
    std::unique_ptr<AdsSettings> settingsBoth;
};

// Last link: always met; it picks the settings by which partner apps are installed, initialises the
// manager with them, and 5 s later checks that the manager runs with them.
class AdnetworksAppdependentInitializer
    : public AdnetworksInitializerBase<AdnetworksAppdependentInitializer> {
  public:
    static constexpr double VerifySeconds = 5.0;

    explicit AdnetworksAppdependentInitializer(std::shared_ptr<PartnerAppSettings> settings)
        : partners_(std::move(settings)) {}

    void Initialize(bool GDPRConsent) override { Init(GDPRConsent); }
    void Initialize(AdsSettings* /*settings*/, bool GDPRConsent) override { Init(GDPRConsent); }
    // The settings the last initialisation chose; none: the manager's default.
    const AdsSettings* chosen() const { return chosen_; }
    bool verified() const { return verified_; }

  protected:
    std::string_view typeTargetManager() const override { return "AdNetworksManager"; }
    void awake() override;

  private:
    void Init(bool GDPRConsent);
    platform::Routine Verify();

    std::shared_ptr<PartnerAppSettings> partners_;
    AdsSettings* chosen_ = nullptr;
    bool verified_ = false;
    platform::RoutineHandle verify_;
};

// The chain's progress: "vpn", "consent" or "settings" while that link waits, "manager" while the
// manager brings the SDK up, "initialized" once it is up; "none" without a chain.
std::string_view AdChainStep();

// Builds the three links; the manager's own start-up waits for them.
void AddAdChain(platform::Engine& engine, AdNetworksManager& manager,
                std::shared_ptr<PartnerAppSettings> partners);

}  // namespace convoy
