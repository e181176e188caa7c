/*
 * Covers the game with a blocking overlay until a VPN check passes. A check waits for open dialogs
 * and briefly for the advertising id, then looks at the network interfaces: without a tunnel it
 * passes at once, otherwise a server decides whether this user may go on. Timers, timeouts and
 * answers are all driven from update(), through optional deadlines and the ticket of the running
 * request. The last server answer is remembered until a retry or a reset clears it.
 */
#include "services/vpn_checker_controller.h"

#include <algorithm>
#include <chrono>
#include <nlohmann/json.hpp>

#include "platform/desktop_advertising_id.h"
#include "platform/engine.h"
#include "platform/network_interfaces.h"
#include "platform/network_status.h"
#include "platform/ui/ui_layout.h"
#include "platform/ui/ui_rect.h"
#include "services/gaid_getter.h"
#include "services/gdpr_consent.h"
#include "services/mobile_native_popups_controller.h"
#include "services/network_stats_sender.h"

namespace convoy {
namespace {

constexpr double kTryAgainDelay = 0.5;
constexpr double kBusyRetry = MobileNativePopupsController::TIME_DELAY;
constexpr double kSelfCheckAfterLaunch = 5.0;
constexpr double kOverlayRefresh = 0.5;
constexpr double kRecheckAfterFocus = 5.0;
constexpr platform::Color kOverlayColour{0, 0, 0, 128};

// The id goes to a server only once the player allowed ads.
std::string ConsentedId() {
    // Any missing piece, be it the consent object, the player's choice or the id itself, yields an
    // empty text, and the request then carries an empty gaid.
    const GAIDGetter* ids = GAIDGetter::Instance();
    const GDPRConsent* consent = GDPRConsent::Instance();
    const bool allowed = consent != nullptr && consent->isConsentAdsSet() && consent->isConsentAds();
    return allowed && ids != nullptr && ids->isGaidSet() ? ids->gaid() : std::string();
}

}  // namespace

// Trailing slashes are cut because GetRequestURI appends a path that begins with one.
VpnCheckerController::VpnCheckerController(VpnCheckSettings settings) : settings_(std::move(settings)) {
    while (settings_.serverBase.ends_with('/')) settings_.serverBase.pop_back();
}

VpnCheckerController::~VpnCheckerController() = default;

double VpnCheckerController::Now() const { return engine().time().unscaledTime(); }

int VpnCheckerController::onTestPassedChanged(Listener listener) {
    listeners_.emplace_back(++nextId_, std::move(listener));
    return nextId_;
}

void VpnCheckerController::RemoveListener(int id) {
    std::erase_if(listeners_, [id](const auto& entry) { return entry.first == id; });
}

void VpnCheckerController::start() {
    if (Instance() != this) return;
    // A refused address is emptied, so no worker is created and SendRequest later treats a
    // detected VPN as blocked.
    if (!settings_.serverBase.empty() && !platform::IsServerUrl(settings_.serverBase)) {
        log_.Error("refused check server address (https only): a VPN blocks");
        settings_.serverBase.clear();
    }
    if (!settings_.serverBase.empty())
        worker_ = std::make_unique<platform::HttpWorker>(platform::InstalledHttp());
    SetTestPassed(false);
    // The first check is only scheduled here; update() runs it once the delay is over.
    checkAt_ = Now() + FirstCheckDelay;
}

void VpnCheckerController::SetTestPassed(bool passed) {
    BuildOverlay();
    // The panel is set on every call, even without a change of state, whereas listeners hear only
    // real changes.
    if (panel_) panel_->setActive(!passed);
    if (passed == isTestPassed_) return;
    isTestPassed_ = passed;
    // Iterating over a copy lets a listener add or remove listeners during the call. One removed
    // in the middle of a round is still told in that round.
    const auto told = listeners_;
    for (const auto& [id, listener] : told) listener(passed);
}

void VpnCheckerController::BuildOverlay() {
    // Makes repeated calls harmless: the overlay is built once and reused while panel_ is valid.
    if (panel_) return;
    if (sceneObject().getComponent<platform::UiRect>() == nullptr)
        sceneObject().addComponent<platform::UiRect>().stretchToParent();
    platform::SceneObject& canvas = engine().createObject("CanvasVpnChecker", &sceneObject());
    canvas.addComponent<platform::UiRect>().stretchToParent();
    platform::SceneObject& image = platform::layout::Cover(canvas, "Image");
    platform::layout::Plain(image, kOverlayColour, true);
    // Pressing the overlay drops any earlier answer and starts a fresh check.
    platform::layout::Pressable(image, "vpn.overlay", sceneObject(), &VpnCheckerController::_CheckOnRestore);
    panel_ = canvas.ref();
}

bool VpnCheckerController::overlayShown() const { return panel_ && panel_->activeSelf(); }

std::string_view VpnCheckerController::StateName() const {
    if (isTestPassed_) return "passed";
    return ticket_ ? "checking" : "blocked";
}

bool VpnCheckerController::CheckVpnNetworkInterfaces() {
    const auto names = platform::NetworkInterfaceNames();
    // The name only has to contain the text, so "utun0" counts as well as "tun0".
    return std::any_of(names.begin(), names.end(),
                       [](const std::string& name) { return name.find("tun0") != std::string::npos; });
}

void VpnCheckerController::Check() {
    // A dialog waiting its turn counts too: the same warning must not queue up twice.
    if (MobileNativePopupsController::IsBusy()) {
        // The check is put off, not dropped, and update() tries again after the delay.
        checkAt_ = Now() + kBusyRetry;
        return;
    }
    // An id wait is already running, and its callback or its deadline will call WithId.
    if (idDeadline_) return;
    // The id is waited for once: a device that gives none (tracking limited) is checked without it.
    GAIDGetter* ids = GAIDGetter::Instance();
    if (ids == nullptr || ids->isGaidSet() || idWaitOver_) {
        WithId();
        return;
    }
    // The deadline and the wait number are set before the callback is handed over, because the
    // callback tests both and would do nothing if it ran at once without them.
    idDeadline_ = Now() + IdWaitSeconds;
    const std::uint64_t wait = ++idWait_;
    ids->ExecuteOnGaid([this, wait] {
        // A callback from a wait that has timed out carries an old number and is ignored, so
        // WithId does not run twice for one wait.
        if (wait != idWait_ || !idDeadline_) return;
        idDeadline_.reset();
        WithId();
    });
}

void VpnCheckerController::WithId() {
    if (!CheckVpnNetworkInterfaces()) {
        log_.Debug("VPN not detected");
        SetTestPassed(true);
        return;
    }
    HandleVpn();
}

void VpnCheckerController::HandleVpn() {
    // A remembered answer is used before anything is sent, so repeated checks do not ask the
    // server again.
    if (isDataRetrieved_) {
        if (isValidUser_) {
            SetTestPassed(true);
        } else {
            ShowWarning();
        }
    } else if (ticket_) {
        // The running request will bring its own answer or timeout, and both end in another Check.
        return;
    } else if (platform::IsNetworkReachable()) {
        SendRequest();
    } else {
        ShowOneButton(" ", kNoInternetText);
    }
}

// Both values are percent-encoded, so a character such as "&" inside them cannot start a new query
// parameter.
std::string VpnCheckerController::GetRequestURI() const {
    return settings_.serverBase + "/c/s?package=" + PercentEncoded(settings_.packageId) +
           "&gaid=" + PercentEncoded(ConsentedId());
}

void VpnCheckerController::SendRequest() {
    if (worker_ == nullptr) {
        log_.Error("a VPN and no check server to ask: blocked");
        // Recorded like a negative answer: later checks show the warning again instead of coming
        // back here, until a retry or reset clears it.
        isDataRetrieved_ = true;
        isValidUser_ = false;
        ShowWarning();
        return;
    }
    requestUri_ = GetRequestURI();
    log_.Debug("ask the check server, gaid " + platform::RedactedId(ConsentedId()));
    platform::HttpRequest request;
    request.url = requestUri_;
    request.headers.emplace_back("vd", CheckVpnNetworkInterfaces() ? "true" : "false");
    // The check gives up at TIMEOUT on its own clock; the transfer may run a little past it.
    request.timeout = std::chrono::milliseconds(static_cast<int>((TIMEOUT + 2.0) * 1000.0));
    request.connectTimeout = std::chrono::seconds(5);
    request.maxResponseBytes = std::size_t{16} * 1024U;
    ticket_ = worker_->submit(std::move(request));
    // Start of the timeout that update() measures on the engine's unscaled clock.
    requestStarted_ = Now();
}

void VpnCheckerController::OnAnswer(const platform::HttpResponse& response) {
    // With the ticket gone, update() skips the remaining collected answers and the timeout test
    // for this frame.
    ticket_.reset();
    // Starts from refusal, and only a JSON boolean true lifts it. A missing field, the text "true"
    // or the number 1 all leave the user blocked.
    isValidUser_ = false;
    if (!response.ok()) {
        log_.Error("check request failed: " +
                   (response.error.empty() ? "HTTP " + std::to_string(response.status) : response.error));
    } else {
        const nlohmann::json body = nlohmann::json::parse(response.body, nullptr, false);
        const bool readable = !body.is_discarded() && body.is_object();
        if (!readable) log_.Error("the check server's answer is not a JSON object: blocked");
        isValidUser_ = readable && body.contains("isValidUser") && body.at("isValidUser").is_boolean() &&
                       body.at("isValidUser").get<bool>();
    }
    // A failed request counts as an answer too, so the Check below leads to the warning and not
    // straight to another request.
    isDataRetrieved_ = true;
    // The interfaces are looked at again, so a VPN switched off in the meantime passes whatever
    // the server said.
    Check();
}

void VpnCheckerController::OnTimeout() {
    log_.Error("no answer from the check server within " + std::to_string(static_cast<int>(TIMEOUT)) + " s");
    // Runs only while a ticket is held, and must come before the reset because it needs the
    // ticket's value.
    worker_->cancel(*ticket_);
    ticket_.reset();
    if (!isTestPassed_) ShowOneButton("", kTimeoutText);
    // No answer is recorded on a timeout, so the next check that gets through and still finds a
    // VPN sends a new request.
    Check();
}

void VpnCheckerController::ShowWarning() {
    auto* dialogs = MobileNativePopupsController::Instance();
    // Giving up here loses nothing: the remembered refusal stays, and a later check from update()
    // comes back to it.
    if (dialogs == nullptr || MobileNativePopupsController::IsBusy()) return;
    dialogs->ShowMessage(
        std::string(kWarningTitle), std::string(kWarningText), std::string(kWarningButton),
        [this] { TryAgain(); }, [this] { QuitApp(); });
}

void VpnCheckerController::ShowOneButton(std::string title, std::string_view message) {
    auto* dialogs = MobileNativePopupsController::Instance();
    if (dialogs == nullptr) return;
    dialogs->ShowMessage(std::move(title), std::string(message), "Ok", [this] { TryAgain(); });
}

void VpnCheckerController::TryAgain() {
    // The old answer goes now, so nothing shows it again while the retry waits.
    isDataRetrieved_ = false;
    checkAt_ = Now() + kTryAgainDelay;
}

void VpnCheckerController::QuitApp() {
    log_.Debug("quit: the VPN warning was dismissed");
    if (settings_.quitApp) settings_.quitApp();
}

// Returns to the blocked state: the request is cancelled, the answer forgotten, the overlay raised
// and listeners told if the test had passed. A running id wait is left alone, so a Check right
// afterwards returns early and that wait finishes the job.
void VpnCheckerController::Reset() {
    if (ticket_ && worker_) worker_->cancel(*ticket_);
    ticket_.reset();
    isDataRetrieved_ = false;
    SetTestPassed(false);
}

void VpnCheckerController::_CheckOnRestore() {
    Reset();
    Check();
}

void VpnCheckerController::onApplicationPause(bool paused) {
    if (paused || Instance() != this) return;
    Reset();
    Check();
    // Besides the immediate check, a second one follows a few seconds after the return, for
    // interfaces that change late.
    recheckAt_ = Now() + kRecheckAfterFocus;
}

void VpnCheckerController::update() {
    const double now = Now();
    if (checkAt_ && now >= *checkAt_) {
        // Cleared before the call because Check may set a new time, which clearing afterwards
        // would wipe out.
        checkAt_.reset();
        Check();
    }
    if (idDeadline_ && now >= *idDeadline_) {
        idDeadline_.reset();
        // From now on Check no longer waits for the id, and raising idWait_ makes the outstanding
        // callback stale.
        idWaitOver_ = true;
        ++idWait_;
        log_.Warning("no advertising id yet: the check goes on without one");
        WithId();
    }
    if (ticket_) {
        for (const platform::HttpWorker::Finished& finished : worker_->collect()) {
            // Answers to cancelled requests carry another ticket and are dropped.
            if (ticket_ && finished.ticket == *ticket_) OnAnswer(finished.response);
        }
        // Tested after collecting, so an answer that arrives in the same frame as the timeout
        // still counts.
        if (ticket_ && now - requestStarted_ > TIMEOUT) OnTimeout();
    }
    if (recheckAt_ && now >= *recheckAt_) {
        recheckAt_.reset();
        // A test that passed in the meantime is left standing, so the player is not blocked again
        // for a moment.
        if (!isTestPassed_) {
            Reset();
            Check();
        }
    }
    // Catches a blocked state in which nothing is pending any more, such as a dialog that has
    // closed without scheduling a retry, which would otherwise leave the overlay up for good.
    if (!isTestPassed_ && !MobileNativePopupsController::IsBusy() && !ticket_ && !checkAt_ && !idDeadline_ &&
        now > kSelfCheckAfterLaunch)
        Check();
    updTimer_ += engine().time().unscaledDeltaTime();
    if (updTimer_ > kOverlayRefresh) {
        updTimer_ = 0.0;
        // The panel should be active exactly when the test has not passed, so equal flags mean the
        // two have drifted apart and the panel is corrected.
        if (panel_ && panel_->activeSelf() == isTestPassed_) panel_->setActive(!isTestPassed_);
    }
}

}  // namespace convoy
