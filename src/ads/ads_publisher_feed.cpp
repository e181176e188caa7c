/*
 * Links two publisher-side sources, remote configuration and consent, to the ad layer. At start it
 * subscribes to each source that exists, then handles what that source already holds, since the
 * subscription is there for later changes.
 */
#include "ads/ads_publisher_feed.h"

#include "ads/ad_networks_manager.h"
#include "ads/remote_values.h"
#include "services/firebase_remote_config_controller.h"
#include "services/gdpr_consent.h"

namespace convoy {

void AdsPublisherFeed::start() {
    if (auto* config = FirebaseRemoteConfigController::Instance()) {
        remoteToken_ = config->OnValuesChanged([this] { CopyRemoteValues(); });
        if (config->isUpdated()) CopyRemoteValues();
    }
    if (auto* consent = GDPRConsent::Instance()) {
        consentToken_ = consent->OnAdsConsent(&AdsPublisherFeed::ForwardConsent);
        if (consent->isConsentAdsSet()) ForwardConsent(consent->isConsentAds());
    }
}

void AdsPublisherFeed::onDestroy() {
    // The callback captures this, so it must be removed before the feed goes away.
    if (auto* config = FirebaseRemoteConfigController::Instance()) config->RemoveListener(remoteToken_);
    if (auto* consent = GDPRConsent::Instance()) consent->RemoveListener(consentToken_);
}

void AdsPublisherFeed::CopyRemoteValues() {
    const auto* config = FirebaseRemoteConfigController::Instance();
    if (config == nullptr) return;
    const RemoteConfigValues& values = config->Values();
    for (const std::string& key : values.InUse()) {
        const RemoteKey* entry = values.Table().Find(key);
        // Keys the table doesn't know, or doesn't mark for ads, are left out.
        if (entry == nullptr || !entry->feedsAds) continue;
        // A key with neither a readable value nor a default keeps the ad layer's own.
        if (const auto text = values.Effective(key)) remote_->Set(key, *text);
    }
    // Comes after the copying, because RemoteInterval::Delay ignores remote values until they are
    // marked updated. It runs even if no key was copied.
    remote_->MarkUpdated();
}

void AdsPublisherFeed::ForwardConsent(bool consent) {
    if (auto* manager = AdNetworksManager::Instance()) manager->OnConsentChanged(consent);
}

}  // namespace convoy
