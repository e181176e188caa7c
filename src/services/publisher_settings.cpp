#include "services/publisher_settings.h"

namespace convoy {

PublisherSettings ResolvePublisherSettings(const platform::EnvironmentLookup& environment) {
    PublisherSettings settings;
    settings.remoteUrl = environment("CONVOY_REMOTE_URL").value_or("");
    settings.analyticsUrl = environment("CONVOY_ANALYTICS_URL").value_or("");
    return settings;
}

}  // namespace convoy
