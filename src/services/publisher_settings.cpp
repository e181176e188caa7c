/*
 * Fills the publisher settings from the environment lookup the caller passes in; unset addresses
 * become empty, while partner apps and the store base keep their defaults unless a non-empty value
 * replaces them.
 */
#include "services/publisher_settings.h"

namespace convoy {

PublisherSettings ResolvePublisherSettings(const platform::EnvironmentLookup& environment) {
    PublisherSettings settings;
    settings.remoteUrl = environment("CONVOY_REMOTE_URL").value_or("");
    settings.analyticsUrl = environment("CONVOY_ANALYTICS_URL").value_or("");
    settings.statsUrl = environment("CONVOY_STATS_URL").value_or("");
    settings.vpnUrl = environment("CONVOY_VPN_URL").value_or("");
    settings.installedApps = environment("CONVOY_INSTALLED_APPS").value_or("");
    for (std::size_t i = 0; i < settings.partnerApps.size(); ++i) {
        // Variable names count from 1 and the array from 0, so index 0 reads CONVOY_PARTNER_APP_1.
        const std::string name = "CONVOY_PARTNER_APP_" + std::to_string(i + 1);
        if (auto id = environment(name); id && !id->empty()) settings.partnerApps.at(i) = *id;
    }
    if (auto base = environment("CONVOY_STORE_BASE"); base && !base->empty()) settings.storeBase = *base;
    return settings;
}

}  // namespace convoy
