#pragma once

#include <string_view>

namespace convoy::platform {

// The advertising-id plugin: asked with the name of the object to answer, it sends that object the engine
// message "SubmitGaid" with the id, or "SubmitError" with the reason it has none (tracking limited by the
// player, no service).
class AdvertisingIdPlugin {
  public:
    static constexpr std::string_view SubmitGaid = "SubmitGaid";
    static constexpr std::string_view SubmitError = "SubmitError";

    virtual ~AdvertisingIdPlugin() = default;
    virtual void GetGaid(std::string_view objectName) = 0;

  protected:
    AdvertisingIdPlugin() = default;
    AdvertisingIdPlugin(const AdvertisingIdPlugin&) = default;
    AdvertisingIdPlugin& operator=(const AdvertisingIdPlugin&) = default;
};

}  // namespace convoy::platform
