/*
 * Adds the publisher services to a scene, builds the layers that cover the game, and links the
 * services to the ad layer. The three steps are separate functions because the overlays have to
 * come after the rest of the interface. Settings are handed to the components as they are built,
 * while the score hook finds its receiver only when it is called.
 */
#include "game/publisher_scene.h"

#include <memory>

#include "ads/ad_chain_links.h"
#include "ads/ad_networks_manager_score.h"
#include "ads/ads_publisher_feed.h"
#include "ads/ads_scene.h"
#include "core/data_table.h"
#include "platform/desktop_advertising_id.h"
#include "platform/engine.h"
#include "platform/ui/ui_rect.h"
#include "services/app_install_checker.h"
#include "services/desktop_social_login.h"
#include "services/firebase_logger.h"
#include "services/firebase_remote_config_controller.h"
#include "services/gaid_getter.h"
#include "services/gdpr_consent.h"
#include "services/mobile_native_popups_controller.h"
#include "services/network_stats_sender.h"
#include "services/rate_us_popup_controller.h"
#include "services/remote_manager.h"
#include "services/vpn_checker_controller.h"
#include "ui/consent_dialog_layout.h"
#include "ui/login_button_layout.h"
#include "ui/native_dialog_layout.h"
#include "ui/update_prompt.h"

namespace convoy {

void AddPublisherServices(platform::Engine& engine, const PublisherSettings& settings) {
    RemoteConfigSettings remote;
    // The table is loaded before the first object is created, so a broken file throws before this
    // function has changed the scene.
    remote.keys = RemoteKeyTable::Load(DataDirectory() / "remote_defaults.json");
    remote.url = settings.remoteUrl;
    engine.createObject("FirebaseRemoteConfigController")
        .addComponent<FirebaseRemoteConfigController>(std::move(remote));
    // The update prompt is passed in as a function for the manager to call.
    engine.createObject("RemoteManager").addComponent<RemoteManager>(&ShowUpdatePrompt);
    engine.createObject("GDPRConsent").addComponent<GDPRConsent>();
    engine.createObject("FirebaseLogger").addComponent<FirebaseLogger>();
    BuildConsentDialog(engine, settings.askConsentOnFirstRun);

    engine.createObject("MobileNativePopupsController")
        .addComponent<MobileNativePopupsController>(AppInstallChecker::StoreUrl(""));
    engine.createObject("AdvertisingIdPlugin").addComponent<platform::DesktopAdvertisingId>();
    engine.createObject("GAIDGetter").addComponent<GAIDGetter>();
    engine.createObject("NetworkStatsSender")
        .addComponent<NetworkStatsSender>(settings.statsUrl, settings.packageId);
    RateUsSettings rate;
    rate._isTriggerOnStart = true;
    engine.createObject("RateUsPopupController").addComponent<RateUsPopupController>(rate);
    engine.createObject("SocialLogin").addComponent<DesktopSocialLogin>();
    BuildLoginButton(engine);
}

void AddPublisherOverlays(platform::Engine& engine, const PublisherSettings& settings,
                          std::function<void()> quitApp) {
    // The fields are filled by position: address, package, then the quit callback. The callback is
    // moved twice on its way to the controller, so `quitApp` is empty of use after this line.
    VpnCheckSettings vpn{settings.vpnUrl, settings.packageId, std::move(quitApp)};
    platform::SceneObject& veil = engine.createObject("VpnCheckerController");
    // The veil is built only when a check blocks; its full-screen root exists now, so the safe area keeps
    // it clear of a notch like every other panel.
    veil.addComponent<platform::UiRect>().stretchToParent();
    veil.addComponent<VpnCheckerController>(std::move(vpn));
    BuildNativeDialog(engine);
}

void ConnectPublisherToAds(platform::Engine& engine, AdsServices& ads, AdNetworksManager& manager,
                           const PublisherSettings& settings) {
    engine.createObject("AdsPublisherFeed").addComponent<AdsPublisherFeed>(ads.remote);
    // The partner list is copied into a shared object, so the ad chain does not depend on how long
    // `settings` lives.
    auto partners = std::make_shared<PartnerAppSettings>();
    partners->partnerApps = settings.partnerApps;
    AddAdChain(engine, manager, std::move(partners));
    // The search includes inactive objects, so a score component that is switched off still gets
    // its hook. Without one in the scene there is nothing to connect.
    if (auto* score = engine.findObjectOfType<AdNetworksManagerScore>(platform::FindMode::IncludeInactive)) {
        // The hook captures nothing and asks for the sender at each score, so it holds no pointer
        // that could go stale. A score that arrives while there is no sender is dropped.
        score->submitScore = [](int value, bool isNewRecord) {
            if (auto* stats = NetworkStatsSender::Instance()) stats->SubmitScore(value, isNewRecord);
        };
    }
}

}  // namespace convoy
