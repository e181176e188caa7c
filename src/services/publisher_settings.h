#pragma once

#include <array>
#include <string>

#include "platform/profile.h"

namespace convoy {

struct PublisherSettings {
    // $CONVOY_REMOTE_URL: where the remote configuration is fetched from; empty: the defaults serve.
    std::string remoteUrl;
    // $CONVOY_ANALYTICS_URL: where analytics batches are posted as well; empty: nowhere.
    std::string analyticsUrl;
    // $CONVOY_STATS_URL: the stats server, ending in "/games/"; empty: no stats are reported.
    std::string statsUrl;
    // $CONVOY_VPN_URL: the VPN check server; empty: a VPN blocks, with no one to ask.
    std::string vpnUrl;
    // $CONVOY_INSTALLED_APPS: the package ids of the apps this machine counts as installed, by commas.
    std::string installedApps;
    // $CONVOY_PARTNER_APP_1, $CONVOY_PARTNER_APP_2: the partner apps whose presence picks the ad settings.
    std::array<std::string, 2> partnerApps{"com.convoy.partner.first", "com.convoy.partner.second"};
    // $CONVOY_STORE_BASE: the store's web address for store pages.
    std::string storeBase = "https://play.google.com";
    std::string packageId = "com.convoy.game";
    // A first run opens the consent dialog by itself: the window's game does; headless runs and bots
    // answer by script instead.
    bool askConsentOnFirstRun = false;
};

PublisherSettings ResolvePublisherSettings(const platform::EnvironmentLookup& environment);

}  // namespace convoy
