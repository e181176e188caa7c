/*
 * Collects the ads and analytics answers and passes each one to the listeners of its kind.
 * GetConsent() only sets a timer; update() polls it, checks the network and reaches
 * RequestFromPlugin(), which isAllowGet_ limits to one pass until the app returns from a pause.
 * The plugin replies through receiveMessage(), and the submit methods store the answer before
 * Raise() spreads it.
 */
#include "services/gdpr_consent.h"

#include <algorithm>
#include <cctype>

#include "platform/engine.h"

namespace convoy {
namespace {

// The whole text must match: "TRUE" is a yes, while "true ", "1" and an empty text are a no. The
// cast is needed because tolower is undefined for negative char values.
bool ReadsTrue(std::string_view value) {
    constexpr std::string_view kTrue = "true";
    return std::equal(value.begin(), value.end(), kTrue.begin(), kTrue.end(),
                      [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
}

// Drops inner blanks as well: "pub 12 " becomes "pub12". A text of blanks alone ends up empty,
// which makes awake() use the default publisher id.
std::string WithoutBlanks(std::string_view text) {
    std::string kept;
    std::copy_if(text.begin(), text.end(), std::back_inserter(kept),
                 [](unsigned char c) { return std::isspace(c) == 0; });
    return kept;
}

// Plugins answer by object name; each live component gets a name of its own.
int nextObjectNumber = 0;

}  // namespace

GDPRConsent::GDPRConsent(std::string_view publisherID, Reachability isInternetConnectionAvailable)
    : publisherId_(WithoutBlanks(publisherID)), reachable_(std::move(isInternetConnectionAvailable)) {}

void GDPRConsent::awake() {
    Singleton::awake();
    if (Instance() != this) return;
    sceneObject().setName(sceneObject().name() + "_" + std::to_string(++nextObjectNumber));
    if (publisherId_.empty()) {
        log_.Warning("USE DEFAULT GDPR PULISHER ID");
        publisherId_ = std::string(PUBLISHER_ID_DEFAULT);
    }
}

void GDPRConsent::start() {
    if (Instance() != this) return;
    isAllowGet_ = true;
    isFocus_ = true;
    GetConsent();
    // With a start at 10.0, the first ask is due at 10.1 and the first re-ask check at 15.0.
    reaskAt_ = engine().time().unscaledTime() + ReaskInterval;
}

void GDPRConsent::GetConsent() {
    // A pending ask or network wait absorbs further calls, so repeated calls cannot keep pushing
    // the ask back.
    if (!askAt_ && !networkCheckAt_) askAt_ = engine().time().unscaledTime() + FirstAskDelay;
}

void GDPRConsent::update() {
    const double now = engine().time().unscaledTime();
    if (askAt_ && now >= *askAt_) {
        askAt_.reset();
        // Without a reachability function the network counts as present. networkCheckAt_ is
        // therefore set only when the function exists, which lets AskWhenReachable() call it
        // untested.
        if (!reachable_ || reachable_()) {
            log_.Debug("Get consent!");
            RequestFromPlugin();
        } else {
            log_.Debug("No internet connection!");
            log_.Debug("Start waiting for internet connection");
            // Due immediately: the check below looks again in this same frame, and only then do
            // the looks follow at NetworkCheckInterval.
            networkCheckAt_ = engine().time().time();
        }
    }
    if (networkCheckAt_ && engine().time().time() >= *networkCheckAt_) AskWhenReachable();
    if (!consentAdsSet_ && now >= reaskAt_) {
        // The timer moves on even while the app is out of focus, so a turn missed there is not
        // made up until the next interval. A missing analytics answer alone does not cause a
        // re-ask.
        reaskAt_ = now + ReaskInterval;
        if (isFocus_) GetConsent();
    }
}

void GDPRConsent::AskWhenReachable() {
    if (!reachable_()) {
        log_.Debug("Check internet connection...");
        networkCheckAt_ = engine().time().time() + NetworkCheckInterval;
        return;
    }
    networkCheckAt_.reset();
    log_.Debug("Internet connection wait - OK!");
    RequestFromPlugin();
}

void GDPRConsent::RequestFromPlugin() {
    if (!isAllowGet_) return;
    // Used up before the plugin lookup, so a missing plugin also costs this period's request and
    // the timed re-asks end at the check above.
    isAllowGet_ = false;
    platform::LogDebug("###GDPRConsent [static]: called for publisherId:" + publisherId_);
    auto* plugin = engine().findObjectOfType<platform::ConsentPlugin>();
    if (plugin == nullptr) {
        log_.Error("no consent plugin in the scene: the answers stay open");
        return;
    }
    ++requests_;
    log_.Debug("static getConsent called for plugin. Name = " + sceneObject().name());
    plugin->GetUserConsent(publisherId_, sceneObject().name());
}

void GDPRConsent::submitUserConsentAds(std::string_view value) {
    log_.Debug("submitUserConsentAds called with value:" + std::string(value));
    consentAdsSet_ = true;
    consentAds_ = ReadsTrue(value);
    log_.Debug("INVOKE onAdsConsent");
    Raise(true, consentAds_);
}

void GDPRConsent::submitUserConsentAnalytics(std::string_view value) {
    log_.Debug("submitUserConsentAnalytics called with value:" + std::string(value));
    consentAnalyticsSet_ = true;
    consentAnalytics_ = ReadsTrue(value);
    Raise(false, consentAnalytics_);
}

void GDPRConsent::receiveMessage(std::string_view method, std::string_view argument) {
    if (method == platform::ConsentPlugin::SubmitAds) {
        submitUserConsentAds(argument);
    } else if (method == platform::ConsentPlugin::SubmitAnalytics) {
        submitUserConsentAnalytics(argument);
    }
}

void GDPRConsent::onApplicationPause(bool paused) {
    isFocus_ = !paused;
    // Coming back only permits a request; the re-ask timer makes it, and only while the ads answer
    // is open.
    if (isFocus_) isAllowGet_ = true;
}

// An answer already given is not replayed, so a late subscriber has to read the stored state
// itself. Ids start at 1 and are shared by both kinds, so RemoveListener() needs no kind and 0
// matches nobody.
int GDPRConsent::OnAdsConsent(Listener listener) {
    subscribers_.push_back({++nextId_, true, std::move(listener)});
    return nextId_;
}

int GDPRConsent::OnAnalyticsConsent(Listener listener) {
    subscribers_.push_back({++nextId_, false, std::move(listener)});
    return nextId_;
}

void GDPRConsent::RemoveListener(int id) {
    std::erase_if(subscribers_, [id](const Subscriber& subscriber) { return subscriber.id == id; });
}

void GDPRConsent::Raise(bool ads, bool consent) {
    // A listener may leave or join while being told.
    const std::vector<Subscriber> told = subscribers_;
    // Because a copy is walked, a listener removed during the pass is still called in it, and one
    // added waits for the next answer.
    for (const Subscriber& subscriber : told) {
        if (subscriber.ads == ads) subscriber.listener(consent);
    }
}

}  // namespace convoy
