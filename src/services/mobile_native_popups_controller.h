#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/singleton.h"
#include "platform/log.h"
#include "platform/native_dialogs.h"

namespace convoy {

struct NativePopupAction {
    std::string buttonText;
    std::function<void()> action;
};

// Shows the platform's alert dialogs one at a time: a request made while one is on screen, or less than
// TIME_DELAY after the last one went, waits its turn. Every callback is optional. A dialog whose answer
// never comes gives the queue back after kAnswerTimeout, so one lost callback cannot block every later
// dialog (the VPN check's among them).
class MobileNativePopupsController : public Singleton<MobileNativePopupsController> {
  public:
    using Callback = std::function<void()>;
    static constexpr double TIME_DELAY = 0.3;
    static constexpr double kAnswerTimeout = 120.0;

    explicit MobileNativePopupsController(std::string appLink = {}) : appLink_(std::move(appLink)) {}

    void ShowMessage(std::string title, std::string message, std::string btText, Callback onAction = {},
                     Callback onDismiss = {});
    void ShowDialog(std::string title, std::string message, std::string btOne, std::string btTwo,
                    Callback onActionFirst = {}, Callback onActionSecond = {}, Callback onDismiss = {});
    void ShowRate(std::string title, std::string message, std::string btRate, std::string btCancell,
                  std::string btLater, Callback onRate = {}, Callback onCancelled = {},
                  Callback onLater = {});
    void ShowCustom(std::string title, std::string message, std::vector<NativePopupAction> actions,
                    Callback onDismiss = {});

    // A native dialog is on screen (or has just gone).
    static bool isShowingNow();
    // A dialog is on screen or waiting its turn.
    static bool IsBusy();
    bool showing() const { return isShowing_; }
    // The titles of the dialog on screen, then of those waiting, in order.
    std::vector<std::string> Titles() const;
    const std::string& appLink() const { return appLink_; }

  protected:
    void update() override;

  private:
    struct Pending {
        platform::NativeDialogRequest request;
    };

    void EnqueueMessage(platform::NativeDialogRequest request);
    void Present(platform::NativeDialogRequest request);
    void OnHide(std::uint64_t dialog);
    void CheckQueue();
    double Now() const;

    std::string appLink_;
    platform::LogChannel log_{"### [NativePopups]: "};
    std::deque<Pending> msgQueue_;
    double timeShow_ = -1000.0;
    bool isShowing_ = false;
    std::string showingTitle_;
    std::uint64_t shownDialog_ = 0;
    std::shared_ptr<bool> shownAnswered_ = std::make_shared<bool>(false);
    double shownAt_ = 0.0;
    std::optional<double> releaseAt_;
};

}  // namespace convoy
