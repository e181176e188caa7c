#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/singleton.h"
#include "platform/application_events.h"
#include "platform/consent_plugin.h"
#include "platform/engine_message.h"
#include "platform/log.h"

namespace convoy {

// Obtains the player's consent for ads and for analytics from the consent plugin and tells every service
// that listens, at once, each time an answer arrives (the plugin may answer again when the player changes
// their mind). It asks at start and again every few seconds until the ads answer is in, at most once per
// period of focus.
class GDPRConsent : public Singleton<GDPRConsent>,
                    public platform::MessageReceiver,
                    public platform::ApplicationPauseListener {
  public:
    using Listener = std::function<void(bool consent)>;
    // Network reachability; the desktop plugin needs none.
    using Reachability = std::function<bool()>;

    static constexpr std::string_view PUBLISHER_ID_DEFAULT = "pub-convoy";
    static constexpr double FirstAskDelay = 0.1;
    static constexpr double ReaskInterval = 5.0;
    static constexpr double NetworkCheckInterval = 5.0;

    explicit GDPRConsent(std::string_view publisherID = {}, Reachability isInternetConnectionAvailable = {});

    bool isLog = true;  // NOLINT(readability-identifier-naming): the design's log switch

    // Asks the plugin after a moment (once the network is there). Dropped while a request of this focus
    // period is out.
    void GetConsent();

    bool isConsentAdsSet() const { return consentAdsSet_; }
    bool isConsentAds() const { return consentAds_; }
    bool isConsentAnalyticsSet() const { return consentAnalyticsSet_; }
    bool isConsentAnalytics() const { return consentAnalytics_; }
    // Plugin requests made in this run.
    int requests() const { return requests_; }

    int OnAdsConsent(Listener listener);
    int OnAnalyticsConsent(Listener listener);
    void RemoveListener(int id);

    // The plugin's answers: yes when the text reads "true" in any letter case.
    void submitUserConsentAds(std::string_view value);
    void submitUserConsentAnalytics(std::string_view value);

    void receiveMessage(std::string_view method, std::string_view argument) override;
    // Leaving the app loses focus; coming back regains it and allows a new request.
    void onApplicationPause(bool paused) override;

  protected:
    void awake() override;
    void start() override;
    void update() override;

  private:
    struct Subscriber {
        int id;
        bool ads;
        Listener listener;
    };

    // The asks wait on plain timers read every frame, not on routines: consent runs for the whole game
    // and should leave the routine scheduler to the game.
    void AskWhenReachable();
    void RequestFromPlugin();
    void Raise(bool ads, bool consent);

    std::string publisherId_;
    Reachability reachable_;
    platform::LogChannel log_{"###GDPRConsent: "};
    bool consentAdsSet_ = false;
    bool consentAds_ = false;
    bool consentAnalyticsSet_ = false;
    bool consentAnalytics_ = false;
    bool isFocus_ = true;
    bool isAllowGet_ = true;
    int requests_ = 0;
    std::optional<double> askAt_;           // real time of the next ask
    std::optional<double> networkCheckAt_;  // game time of the next look for the network
    double reaskAt_ = 0.0;                  // real time of the next re-ask, while the ads answer is open
    int nextId_ = 0;
    std::vector<Subscriber> subscribers_;
};

}  // namespace convoy
