/*
 * Holds back the start of the ads until the VPN check has passed and the player's consent is
 * known, then starts the manager with settings that fit the installed partner apps. Each link
 * reports its condition through ConditionsMet, and typeTargetManager names the class of the next
 * link. Consent travels along the chain as an argument, and the second link replaces it with the
 * player's own answer. The last link calls the manager and later compares the settings in force
 * with the ones it chose.
 */
#include "ads/ad_chain_links.h"

#include "platform/engine.h"
#include "services/app_install_checker.h"
#include "services/gdpr_consent.h"
#include "services/vpn_checker_controller.h"

namespace convoy {
namespace {

void AdInitLog(const std::string& message) { platform::LogDebug("###AdnetwInitializer: " + message); }

}  // namespace

void AdNetworksManagerVpnInitializer::start() {
    if (Instance() != this) return;
    VpnCheckerController* vpn = VpnCheckerController::InstanceAwake();
    if (AdNetworksManager* manager = AdNetworksManager::Instance()) {
        // The checker looks the controller up at each call instead of keeping a pointer, so it
        // reads the present state of the test and not the one at registration.
        manager->AddAdsAllowChecker([] {
            const VpnCheckerController* check = VpnCheckerController::Instance();
            return check != nullptr && check->isTestPassed();
        });
    }
    if (vpn == nullptr) {
        Log("no VPN check in the scene: nothing to wait for");
        ConditionsMet();
        return;
    }
    // Remembers that listener_ holds a real registration: a duplicate, or a link without a
    // controller, leaves start before this point and has nothing to remove in onDestroy.
    subscribed_ = true;
    listener_ = vpn->onTestPassedChanged([this](bool passed) {
        if (!passed || isConditionsMet_) return;
        Log("Test Passed - INIT NEXT");
        ConditionsMet();
    });
    // The listener reports changes; a test that had already passed before the subscription is
    // picked up here.
    if (vpn->isTestPassed()) ConditionsMet();
}

void AdNetworksManagerVpnInitializer::onDestroy() {
    if (subscribed_) {
        if (VpnCheckerController* vpn = VpnCheckerController::Instance()) vpn->RemoveListener(listener_);
    }
    Singleton::onDestroy();
}

void AdNetworksGDPRInitializer::start() {
    if (Instance() != this) return;
    GDPRConsent* consent = GDPRConsent::InstanceAwake();
    if (consent == nullptr) return;
    listener_ = consent->OnAdsConsent([this](bool value) { OnGdprConsent(value); });
    // An answer given before this link subscribed is taken over here; otherwise the link waits for
    // the listener.
    if (consent->isConsentAdsSet()) OnGdprConsent(consent->isConsentAds());
}

void AdNetworksGDPRInitializer::onDestroy() {
    if (GDPRConsent* consent = GDPRConsent::Instance()) consent->RemoveListener(listener_);
    Singleton::onDestroy();
}

void AdNetworksGDPRInitializer::OnGdprConsent(bool value) {
    Log(std::string("OnGdprConsent ") + (value ? "True" : "False"));
    // Stored before ConditionsMet, because Initialize passes isConsent_ on.
    isConsent_ = value;
    ConditionsMet();
}

void AdNetworksGDPRInitializer::ForceConsent() {
    if (isConditionsMet_) return;
    Log("###Force get gdpr");
    if (GDPRConsent* consent = GDPRConsent::Instance()) consent->GetConsent();
}

// The incoming flag is ignored in both overloads. ForceConsent runs first, so an answer that
// arrives during that call is already in isConsent_ when it is passed on; until there is an answer
// the value is false.
void AdNetworksGDPRInitializer::Initialize(bool /*GDPRConsent*/) {
    ForceConsent();
    AdnetworksInitializerBase::Initialize(isConsent_);
}

void AdNetworksGDPRInitializer::Initialize(AdsSettings* settings, bool /*GDPRConsent*/) {
    ForceConsent();
    AdnetworksInitializerBase::Initialize(settings, isConsent_);
}

void AdnetworksAppdependentInitializer::awake() {
    AdnetworksInitializerBase::awake();
    if (Instance() == this) ConditionsMet();
}

void AdnetworksAppdependentInitializer::Init(bool GDPRConsent) {
    AdNetworksManager* manager = AdNetworksManager::Instance();
    if (manager == nullptr) return;
    // With only the first app installed, first is true and second false, which selects
    // settingsFirstApp. The name below repeats the same choice for the log, so the two expressions
    // must change together.
    const bool first = AppInstallChecker::CheckAppInstallation(partners_->partnerApps[0]);
    const bool second = AppInstallChecker::CheckAppInstallation(partners_->partnerApps[1]);
    const std::unique_ptr<AdsSettings>& container = first && second ? partners_->settingsBoth
                                                    : first         ? partners_->settingsFirstApp
                                                    : second        ? partners_->settingsSecondApp
                                                                    : partners_->settingsNone;
    const char* name = first && second ? "_settingsBoth"
                       : first         ? "_settingsFirstApp"
                       : second        ? "_settingsSecondApp"
                                       : "_settingsNone";
    // partners_ keeps ownership; the manager receives this raw pointer and goes on using it after
    // the call.
    chosen_ = container.get();
    isInitializedAlready_ = true;
    if (chosen_ == nullptr) {
        AdInitLog("Init with default settings");
        manager->Initialize(GDPRConsent);
    } else {
        AdInitLog(std::string("Init with ") + name);
        manager->Initialize(chosen_, GDPRConsent);
    }
    verified_ = false;
    // A repeated initialisation replaces the pending check, so one result is reported, for the
    // latest choice.
    stopRoutine(verify_);
    verify_ = startRoutine(Verify());
}

platform::Routine AdnetworksAppdependentInitializer::Verify() {
    for (;;) {
        co_await platform::WaitForSeconds{VerifySeconds};
        const AdNetworksManager* manager = AdNetworksManager::Instance();
        if (manager == nullptr) co_return;
        // A manager that is not up yet gets another 5 s: if it comes up after 7 s, the check at 5
        // s is skipped and the one at 10 s decides.
        if (!manager->IsInitialized()) continue;
        const AdsSettings* expected = chosen_ != nullptr ? chosen_ : &manager->settingsDefault();
        // Compares addresses, not contents: the manager must hold the very object that was chosen,
        // or its own default when none was.
        verified_ = manager->adUnitsCurrent() == expected;
        if (verified_) {
            AdInitLog("check OK");
        } else {
            platform::LogError("###AdnetwInitializer: ADNETWORKS INITED WITH WRONG SETTINGS");
        }
        co_return;
    }
}

// Tests the links in chain order, so the first one still waiting gives the answer. A missing
// consent or settings link is passed over, while a missing VPN link means there is no chain.
std::string_view AdChainStep() {
    const auto* vpn = AdNetworksManagerVpnInitializer::Instance();
    if (vpn == nullptr) return "none";
    if (!vpn->isInitializedAlready()) return "vpn";
    const auto* consent = AdNetworksGDPRInitializer::Instance();
    if (consent != nullptr && !consent->isInitializedAlready()) return "consent";
    const auto* settings = AdnetworksAppdependentInitializer::Instance();
    if (settings != nullptr && !settings->isInitializedAlready()) return "settings";
    const AdNetworksManager* manager = AdNetworksManager::Instance();
    return manager != nullptr && manager->IsInitialized() ? "initialized" : "manager";
}

void AddAdChain(platform::Engine& engine, AdNetworksManager& manager,
                std::shared_ptr<PartnerAppSettings> partners) {
    // The manager reads this flag in awake, so it has to be cleared before the manager wakes.
    manager.autoInitialize = false;
    platform::SceneObject& vpnLink = engine.createObject("AdNetworksManagerVpnInitializer");
    vpnLink.addComponent<AdNetworksManagerVpnInitializer>().isAutoInitOnConditions = true;
    engine.createObject("AdNetworksGDPRInitializer").addComponent<AdNetworksGDPRInitializer>();
    engine.createObject("AdnetworksAppdependentInitializer")
        .addComponent<AdnetworksAppdependentInitializer>(std::move(partners));
}

}  // namespace convoy
