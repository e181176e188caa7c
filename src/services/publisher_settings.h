#pragma once

#include <string>

#include "platform/profile.h"

namespace convoy {

struct PublisherSettings {
    // $CONVOY_REMOTE_URL: where the remote configuration is fetched from; empty: the defaults serve.
    std::string remoteUrl;
    // $CONVOY_ANALYTICS_URL: where analytics batches are posted as well; empty: nowhere.
    std::string analyticsUrl;
    // A first run opens the consent dialog by itself: the window's game does; headless runs and bots
    // answer by script instead.
    bool askConsentOnFirstRun = false;
};

PublisherSettings ResolvePublisherSettings(const platform::EnvironmentLookup& environment);

}  // namespace convoy
