#include "game/publisher_scene.h"

#include "core/data_table.h"
#include "platform/engine.h"
#include "services/firebase_logger.h"
#include "services/firebase_remote_config_controller.h"
#include "services/gdpr_consent.h"
#include "services/remote_manager.h"
#include "ui/consent_dialog_layout.h"
#include "ui/update_prompt.h"

namespace convoy {

void AddPublisherServices(platform::Engine& engine, const PublisherSettings& settings) {
    RemoteConfigSettings remote;
    remote.keys = RemoteKeyTable::Load(DataDirectory() / "remote_defaults.json");
    remote.url = settings.remoteUrl;
    engine.createObject("FirebaseRemoteConfigController")
        .addComponent<FirebaseRemoteConfigController>(std::move(remote));
    engine.createObject("RemoteManager").addComponent<RemoteManager>(&ShowUpdatePrompt);
    engine.createObject("GDPRConsent").addComponent<GDPRConsent>();
    engine.createObject("FirebaseLogger").addComponent<FirebaseLogger>();
    BuildConsentDialog(engine, settings.askConsentOnFirstRun);
}

}  // namespace convoy
