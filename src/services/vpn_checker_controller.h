#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/singleton.h"
#include "platform/application_events.h"
#include "platform/http_worker.h"
#include "platform/log.h"
#include "platform/object_ref.h"

namespace convoy {

struct VpnCheckSettings {
    // The check server, https; empty: a VPN blocks with no one to ask, the warning stands.
    std::string serverBase;
    std::string packageId;
    // How the game leaves when the player dismisses the warning.
    std::function<void()> quitApp;
};

// Blocks the game behind a veil while the device routes its traffic through a VPN, unless the check
// server says this player may play anyway. The local test (a "tun0" interface) comes first; the server is
// asked only when it finds one, one request at a time. A failed, garbled or missing answer fails closed:
// the player sees why and may try again. Every wait runs on real time, so a paused game cannot stall it.
class VpnCheckerController : public Singleton<VpnCheckerController>,
                             public platform::ApplicationPauseListener {
  public:
    using Listener = std::function<void(bool passed)>;
    static constexpr std::string_view kWarningTitle = "Warning";
    static constexpr std::string_view kWarningText =
        "In order to play this game you must disable your VPN connection";
    static constexpr std::string_view kWarningButton = "Try Again";
    static constexpr std::string_view kNoInternetText =
        "An internet connection is required to play this game, please check your internet connection and "
        "retry";
    static constexpr std::string_view kTimeoutText = "Please check your internet connection and try again";
    static constexpr double TIMEOUT = 10.0;
    static constexpr double FirstCheckDelay = 2.0;
    // Without an advertising id by then, the check goes on without one.
    static constexpr double IdWaitSeconds = 5.0;

    explicit VpnCheckerController(VpnCheckSettings settings);
    ~VpnCheckerController() override;
    VpnCheckerController(const VpnCheckerController&) = delete;
    VpnCheckerController& operator=(const VpnCheckerController&) = delete;

    bool isTestPassed() const { return isTestPassed_; }
    int onTestPassedChanged(Listener listener);
    void RemoveListener(int id);

    void Check();
    // NOLINTNEXTLINE(readability-identifier-naming,bugprone-reserved-identifier): the design's name
    void _CheckOnRestore();
    void TryAgain();
    void QuitApp();
    static bool CheckVpnNetworkInterfaces();
    std::string GetRequestURI() const;

    bool isRetrievingData() const { return ticket_.has_value(); }
    bool isDataRetrieved() const { return isDataRetrieved_; }
    // "passed", "checking" (a request out) or "blocked".
    std::string_view StateName() const;
    // The overlay is up.
    bool overlayShown() const;
    // Coming back to the game starts from blocked again.
    void onApplicationPause(bool paused) override;

  protected:
    void start() override;
    void update() override;

  private:
    void SetTestPassed(bool passed);
    void BuildOverlay();
    void WithId();
    void HandleVpn();
    void SendRequest();
    void OnAnswer(const platform::HttpResponse& response);
    void OnTimeout();
    void ShowWarning();
    void ShowOneButton(std::string title, std::string_view message);
    void Reset();
    double Now() const;

    VpnCheckSettings settings_;
    platform::LogChannel log_{"###VpnCheck: "};
    std::unique_ptr<platform::HttpWorker> worker_;
    platform::ObjectRef<platform::SceneObject> panel_;
    bool isTestPassed_ = false;
    bool isDataRetrieved_ = false;
    bool isValidUser_ = false;
    std::optional<platform::HttpWorker::Ticket> ticket_;
    double requestStarted_ = 0.0;
    std::optional<double> checkAt_;     // a delayed Check()
    std::optional<double> idDeadline_;  // waiting for the advertising id until then
    bool idWaitOver_ = false;           // it did not come in time: checks go on without it
    std::optional<double> recheckAt_;   // the second look after regaining focus
    double updTimer_ = 0.0;
    std::string requestUri_;
    std::uint64_t idWait_ = 0;
    int nextId_ = 0;
    std::vector<std::pair<int, Listener>> listeners_;
};

}  // namespace convoy
