/*
 * Sets up the publisher-side services in the scene. Addresses come from environment variables, the
 * key table from a data file, and each service is placed on a scene object of its own before the
 * consent dialog is built.
 */
#include "services/services_scene.h"

#include "core/data_table.h"
#include "platform/engine.h"
#include "services/consent_dialog_layout.h"
#include "services/firebase_logger.h"
#include "services/firebase_remote_config_controller.h"
#include "services/gdpr_consent.h"
#include "services/remote_manager.h"

namespace convoy {

PublisherSettings ResolvePublisherSettings(const platform::EnvironmentLookup& environment) {
    PublisherSettings settings;
    // An unset variable becomes an empty address, the same as one set to nothing.
    settings.remoteUrl = environment("CONVOY_REMOTE_URL").value_or("");
    settings.analyticsUrl = environment("CONVOY_ANALYTICS_URL").value_or("");
    return settings;
}

void AddPublisherServices(platform::Engine& engine, const PublisherSettings& settings) {
    RemoteConfigSettings remote;
    // Loaded before the first object is created, so a broken file throws while the scene is still
    // untouched by this function.
    remote.keys = RemoteKeyTable::Load(DataDirectory() / "remote_defaults.json");
    remote.url = settings.remoteUrl;
    // The settings are moved into the component, so `remote` must not be read after this
    // statement.
    engine.createObject("FirebaseRemoteConfigController")
        .addComponent<FirebaseRemoteConfigController>(std::move(remote));
    engine.createObject("RemoteManager").addComponent<RemoteManager>();
    engine.createObject("GDPRConsent").addComponent<GDPRConsent>();
    engine.createObject("FirebaseLogger").addComponent<FirebaseLogger>();
    BuildConsentDialog(engine, settings.askConsentOnFirstRun);
}

}  // namespace convoy
