#pragma once

#include <string>
#include <string_view>

#include "platform/advertising_id_plugin.h"
#include "platform/component.h"

namespace convoy::platform {

// The desktop's advertising id: a random UUID made on the first request and kept in the store, so it
// stays the same across runs of this profile. With "limit ad tracking" set in the store there is no id,
// and the plugin answers with an error.
class DesktopAdvertisingId : public ComponentOf<DesktopAdvertisingId>, public AdvertisingIdPlugin {
  public:
    static constexpr std::string_view KeyId = "AdvertisingId";
    static constexpr std::string_view KeyLimitAdTracking = "LimitAdTracking";  // 1: no id

    void GetGaid(std::string_view objectName) override;

    // A version-4 UUID from the system's entropy.
    static std::string NewUuid();
};

// The first characters of an id and a mark: enough to tell two ids apart in a log, never the id.
std::string RedactedId(std::string_view id);

}  // namespace convoy::platform
