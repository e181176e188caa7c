/*
 * Turns each request for a native alert into a platform dialog request and shows it at once or
 * queues it. The Show methods build the request and pass it to EnqueueMessage; Present hands it to
 * the plugin with wrapped callbacks. An answer runs the caller's callback, then OnHide sets a
 * release time, and a later update frees the screen and lets CheckQueue present the next request.
 * The isShowing_ flag therefore stays true for TIME_DELAY after an answer, and queued requests
 * move only while update keeps running.
 */
#include "services/mobile_native_popups_controller.h"

#include <memory>
#include <utility>

#include "platform/engine.h"

namespace convoy {
namespace {

using platform::NativeDialogButton;
using platform::NativeDialogRequest;

NativeDialogRequest Request(std::string title, std::string message, std::vector<NativeDialogButton> buttons,
                            std::function<void()> onDismiss) {
    NativeDialogRequest request;
    request.title = std::move(title);
    request.message = std::move(message);
    request.buttons = std::move(buttons);
    request.onDismiss = std::move(onDismiss);
    return request;
}

}  // namespace

bool MobileNativePopupsController::isShowingNow() {
    const auto* controller = Instance();
    return controller != nullptr && controller->isShowing_;
}

bool MobileNativePopupsController::IsBusy() {
    const auto* controller = Instance();
    return controller != nullptr && (controller->isShowing_ || !controller->msgQueue_.empty());
}

void MobileNativePopupsController::ShowMessage(std::string title, std::string message, std::string btText,
                                               Callback onAction, Callback onDismiss) {
    EnqueueMessage(Request(std::move(title), std::move(message), {{std::move(btText), std::move(onAction)}},
                           std::move(onDismiss)));
}

void MobileNativePopupsController::ShowDialog(std::string title, std::string message, std::string btOne,
                                              std::string btTwo, Callback onActionFirst,
                                              Callback onActionSecond, Callback onDismiss) {
    EnqueueMessage(
        Request(std::move(title), std::move(message),
                {{std::move(btOne), std::move(onActionFirst)}, {std::move(btTwo), std::move(onActionSecond)}},
                std::move(onDismiss)));
}

void MobileNativePopupsController::ShowRate(std::string title, std::string message, std::string btRate,
                                            std::string btCancell, std::string btLater, Callback onRate,
                                            Callback onCancelled, Callback onLater) {
    // The rate dialog has no dismiss callback of its own. Present still wraps the empty one, so a
    // dismissal frees the queue like a button press.
    NativeDialogRequest request = Request(std::move(title), std::move(message),
                                          {{std::move(btRate), std::move(onRate)},
                                           {std::move(btCancell), std::move(onCancelled)},
                                           {std::move(btLater), std::move(onLater)}},
                                          {});
    request.rateLink = appLink_;
    EnqueueMessage(std::move(request));
}

void MobileNativePopupsController::ShowCustom(std::string title, std::string message,
                                              std::vector<NativePopupAction> actions, Callback onDismiss) {
    std::vector<NativeDialogButton> buttons;
    buttons.reserve(actions.size());
    for (NativePopupAction& action : actions)
        buttons.push_back({std::move(action.buttonText), std::move(action.action)});
    EnqueueMessage(Request(std::move(title), std::move(message), std::move(buttons), std::move(onDismiss)));
}

double MobileNativePopupsController::Now() const { return engine().time().unscaledTime(); }

void MobileNativePopupsController::EnqueueMessage(NativeDialogRequest request) {
    // timeShow_ starts at -1000, so the first request passes this check even when the clock reads
    // 0.
    if (!isShowing_ && Now() - timeShow_ > TIME_DELAY) {
        Present(std::move(request));
    } else {
        msgQueue_.push_back({std::move(request)});
    }
}

void MobileNativePopupsController::Present(NativeDialogRequest request) {
    auto* plugin = engine().findObjectOfType<platform::NativeDialogPlugin>();
    // Without a plugin the request is dropped and none of its callbacks run. isShowing_ is still
    // false here, so the requests behind it are not held up.
    if (plugin == nullptr) {
        log_.Error("no native dialog plugin in the scene: \"" + request.title + "\" is not shown");
        return;
    }
    // All the state is set before the plugin gets the request, so an answer given from inside
    // ShowNativeDialog finds this dialog's number and its release time is not wiped afterwards.
    isShowing_ = true;
    timeShow_ = Now();
    shownAt_ = timeShow_;
    releaseAt_.reset();
    showingTitle_ = request.title;
    const std::uint64_t dialog = ++shownDialog_;
    // Each dialog gets its own flag, shared by all its wrapped callbacks. A new flag, not a reset
    // one, keeps late answers to the previous dialog ignored.
    shownAnswered_ = std::make_shared<bool>(false);
    // The first answer runs the caller's callback, then gives the queue back; an answer to a dialog the
    // timeout already released changes nothing.
    const auto wrap = [this, dialog, answered = shownAnswered_](std::function<void()> callback) {
        return [this, dialog, answered, callback = std::move(callback)] {
            if (*answered) return;
            *answered = true;
            // The callback runs while isShowing_ is still true, so a dialog it asks for is queued
            // and follows this one after the delay instead of being presented over it.
            if (callback) callback();
            OnHide(dialog);
        };
    };
    for (platform::NativeDialogButton& button : request.buttons)
        button.onPress = wrap(std::move(button.onPress));
    request.onDismiss = wrap(std::move(request.onDismiss));
    plugin->ShowNativeDialog(std::move(request));
}

void MobileNativePopupsController::OnHide(std::uint64_t dialog) {
    // A number other than the latest belongs to an earlier dialog, which must not move the release
    // time of the current one.
    if (dialog != shownDialog_) return;
    timeShow_ = Now();
    // Only the release time is set here; update clears isShowing_. An answer at 10.0 frees the
    // screen in the first update at 10.3 or later.
    releaseAt_ = timeShow_ + TIME_DELAY;
}

void MobileNativePopupsController::update() {
    const double now = Now();
    // An answered dialog already has releaseAt_ set, so the timeout cannot hit it. For a dialog
    // shown at 5.0, the first update after 125.0 gives up on it without running any callback, and
    // the usual delay follows.
    if (isShowing_ && !releaseAt_ && now - shownAt_ > kAnswerTimeout) {
        log_.Warning("no answer from \"" + showingTitle_ + "\": the next dialog may show");
        *shownAnswered_ = true;
        OnHide(shownDialog_);
    }
    if (releaseAt_ && now >= *releaseAt_) {
        releaseAt_.reset();
        isShowing_ = false;
        showingTitle_.clear();
    }
    CheckQueue();
}

void MobileNativePopupsController::CheckQueue() {
    // One request at most leaves the queue per call. The delay is checked again with a strict
    // bound, so at exactly TIME_DELAY the request waits for another update.
    if (isShowing_ || msgQueue_.empty() || Now() - timeShow_ <= TIME_DELAY) return;
    Pending next = std::move(msgQueue_.front());
    msgQueue_.pop_front();
    Present(std::move(next.request));
}

std::vector<std::string> MobileNativePopupsController::Titles() const {
    std::vector<std::string> titles;
    // An answered dialog is left out although isShowing_ stays true until its release.
    if (isShowing_ && !releaseAt_) titles.push_back(showingTitle_);
    for (const Pending& pending : msgQueue_) titles.push_back(pending.request.title);
    return titles;
}

}  // namespace convoy
