#pragma once

#include <string_view>

namespace convoy::platform {

// The consent plugin: it decides whether the player has to be asked, asks, keeps the answers, and sends
// them to the object named `objectName` as the engine messages "submitUserConsentAds" and
// "submitUserConsentAnalytics", each with one text that means yes when it reads "true" in any letter case.
// It may answer at once, later, more than once, or not at all.
class ConsentPlugin {
  public:
    static constexpr std::string_view SubmitAds = "submitUserConsentAds";
    static constexpr std::string_view SubmitAnalytics = "submitUserConsentAnalytics";

    virtual ~ConsentPlugin() = default;
    virtual void GetUserConsent(std::string_view publisherId, std::string_view objectName) = 0;

  protected:
    ConsentPlugin() = default;
    ConsentPlugin(const ConsentPlugin&) = default;
    ConsentPlugin& operator=(const ConsentPlugin&) = default;
};

}  // namespace convoy::platform
