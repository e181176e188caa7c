/*
 * Decides when to ask the player for an opinion and leads a yes on to the rate dialog.
 * OpinionDialogShow counts an event and checks the install's share, the delay, the event count and
 * earlier answers; OpinionShow then opens the first dialog, whose yes button calls
 * RateUsDialogShow. Limits come from the remote configuration, with defaults that start registers,
 * and final answers are kept in the preferences. The delay between dialogs runs on the UTC game
 * clock, while the start trigger and delayed openings use the engine's unscaled time and fire from
 * update.
 */
#include "services/rate_us_popup_controller.h"

#include <chrono>
#include <random>
#include <string>

#include "platform/engine.h"
#include "platform/services.h"
#include "services/firebase_logger.h"
#include "services/firebase_remote_config_controller.h"
#include "services/mobile_native_popups_controller.h"

namespace convoy {
namespace {

platform::UtcTime Now() { return platform::GameClock().utcNow(); }

int RemoteInt(std::string_view key) {
    const auto* remote = FirebaseRemoteConfigController::Instance();
    // Without a remote configuration every limit reads as 0, and so does the share, which shuts
    // out installs with a drawn percentage of 1 to 99.
    return remote != nullptr ? remote->GetValue<int>(key, 0) : 0;
}

}  // namespace

void RateUsPopupController::start() {
    if (Instance() != this) return;
    timeStart_ = Now();
    if (auto* remote = FirebaseRemoteConfigController::Instance()) {
        // The defaults go in before AfterDelay reads the delay below. A share of 0 keeps the
        // dialog off for drawn percentages until a larger one is fetched.
        remote->AddDefault(FB_USER_SHOW_PERCENTAGE, "0");
        remote->AddDefault(FB_SHOW_AFTER_EVENTS_COUNTED, std::to_string(settings_._showAfterEventCounted));
        remote->AddDefault(FB_SHOW_AFTER_TIME_SECONDS, std::to_string(settings_._secondsToNextShowing));
        // The delay counts from the start, with the fetched delay once it is in.
        remoteToken_ = remote->onUpdated([this] { nextTimeShow_ = AfterDelay(timeStart_); });
    }
    nextTimeShow_ = AfterDelay(timeStart_);
    if (settings_._isTriggerOnStart && !isTriggeredOnStart_) {
        isTriggeredOnStart_ = true;
        triggerAt_ = engine().time().unscaledTime() + StartTriggerDelay;
    }
}

void RateUsPopupController::onDestroy() {
    // The listener captures this, so it must be removed before the object goes away.
    if (auto* remote = FirebaseRemoteConfigController::Instance()) remote->RemoveListener(remoteToken_);
    Singleton::onDestroy();
}

void RateUsPopupController::update() {
    const double now = engine().time().unscaledTime();
    if (triggerAt_ && now >= *triggerAt_) {
        triggerAt_.reset();
        OpinionDialogShow(true, 0.0);
    }
    if (showAt_ && now >= *showAt_) {
        // Cleared before opening, so one schedule opens one dialog. The conditions were checked
        // when it was set and are not checked again.
        showAt_.reset();
        OpinionShow();
    }
}

platform::UtcTime RateUsPopupController::AfterDelay(platform::UtcTime from) const {
    return from + std::chrono::seconds(showAfterSeconds());
}

int RateUsPopupController::eventsCounter() const {
    return settings_._isSaveEventCountingBetweenSessions ? platform::Prefs().getInt(EVENTS_COUNTER_KEY, 0)
                                                         : eventsCounter_;
}

void RateUsPopupController::SetEventsCounter(int value) {
    if (settings_._isSaveEventCountingBetweenSessions) {
        platform::Prefs().setInt(EVENTS_COUNTER_KEY, value);
        // Saved at once, so the count does not depend on a later save.
        platform::Prefs().save();
    } else {
        eventsCounter_ = value;
    }
}

void RateUsPopupController::AddEventCounter() { SetEventsCounter(eventsCounter() + 1); }

int RateUsPopupController::_userRateUsPercent() {
    platform::PreferenceStore& prefs = platform::Prefs();
    // A stored percentage is used before the debug setting is looked at, so the draw happens once
    // per install.
    if (prefs.hasKey(USER_RATEUS_POPUP_PERCENT_KEY)) return prefs.getInt(USER_RATEUS_POPUP_PERCENT_KEY, 0);
    if (settings_._isDebug) return 0;
    // Drawn apart from the game's dice, so asking never shifts what the board draws next.
    std::random_device entropy;
    const int percent = std::uniform_int_distribution<int>(1, 99)(entropy);
    prefs.setInt(USER_RATEUS_POPUP_PERCENT_KEY, percent);
    prefs.save();
    return percent;
}

bool RateUsPopupController::_isUserSayNo() const {
    platform::PreferenceStore& prefs = platform::Prefs();
    // The first read also writes the key with 0, so this const method can change the preferences.
    if (!prefs.hasKey(USER_SAY_NO_KEY)) {
        prefs.setInt(USER_SAY_NO_KEY, 0);
        prefs.save();
    }
    return prefs.getInt(USER_SAY_NO_KEY, 0) != 0;
}

bool RateUsPopupController::isAlreadyRated() const {
    return platform::Prefs().getInt(ALREADY_RATED_KEY, 0) == 1;
}

int RateUsPopupController::showAfterEventsCounted() const { return RemoteInt(FB_SHOW_AFTER_EVENTS_COUNTED); }

int RateUsPopupController::showAfterSeconds() const { return RemoteInt(FB_SHOW_AFTER_TIME_SECONDS); }

bool RateUsPopupController::_isEnabledByExperiment() {
    // With a share of 30, an install that drew 30 takes part and one that drew 31 does not.
    return RemoteInt(FB_USER_SHOW_PERCENTAGE) >= _userRateUsPercent();
}

bool RateUsPopupController::_isAllowedShowByTime() const { return Now() > nextTimeShow_; }

bool RateUsPopupController::_isDialogReady() const {
    return _isAllowedShowByTime() && eventsCounter() >= showAfterEventsCounted();
}

void RateUsPopupController::OpinionDialogShow(bool isAddEvent, double delay) {
    // The event is counted before the checks, so it can be the one that reaches the limit: with 1
    // required and a count of 0, this call is already enough.
    if (isAddEvent) AddEventCounter();
    const bool enabled = _isEnabledByExperiment();
    const bool ready = _isDialogReady();
    const bool open = !_isUserSayNo() && !isAlreadyRated();
    log_.Debug("OpinionDialogShow enabled " + std::to_string(enabled) + " ready " + std::to_string(ready) +
               " open " + std::to_string(open));
    if (!enabled || !ready || !open) return;
    if (delay <= 0.0) {
        OpinionShow();
    } else {
        // A later delayed call replaces the time set here, so one opening at most is pending.
        showAt_ = engine().time().unscaledTime() + delay;
    }
}

void RateUsPopupController::Report(std::string_view event) {
    if (auto* logger = FirebaseLogger::Instance()) logger->SubmitCustomStats({}, event);
}

void RateUsPopupController::OpinionShow() {
    auto* dialogs = MobileNativePopupsController::Instance();
    // Leaving before any change keeps the count and the delay, so a later call can still open the
    // dialog.
    if (dialogs == nullptr) return;
    ++shown_;
    // The delay and the count restart when the dialog is requested, not when it is answered. With
    // a delay of 90 seconds, a request at 12:00:00 blocks the next until after 12:01:30, even if
    // the player just dismisses it.
    nextTimeShow_ = AfterDelay(Now());
    SetEventsCounter(0);
    Report("ask_opinion_dialog_show");
    dialogs->ShowDialog(
        "", "Do you like the game?", "No", "Yes",
        [] {
            Report("ask_opinion_dialog_No_press");
            platform::Prefs().setInt(USER_SAY_NO_KEY, 1);
            platform::Prefs().save();
        },
        [this] {
            Report("ask_opinion_dialog_yes_press");
            // This runs inside the popup controller's callback, while the opinion dialog still
            // counts as showing, so the rate dialog is queued and appears after the short delay.
            RateUsDialogShow();
        },
        [this] { log_.Debug("opinion dialog dismissed"); });
}

void RateUsPopupController::RateUsDialogShow() {
    auto* dialogs = MobileNativePopupsController::Instance();
    if (dialogs == nullptr) return;
    Report("rate_dialog_show");
    SetEventsCounter(0);
    dialogs->ShowRate(
        "Rate Us!", "Please rate us on the Play Store", "Yes", "No", "Later",
        [] {
            Report("rate_dialog_yes_press");
            // The press itself is stored as a rating; no result from the store is waited for.
            platform::Prefs().setInt(ALREADY_RATED_KEY, 1);
            platform::Prefs().save();
        },
        [] {
            Report("rate_dialog_no_press");
            // The same key as the opinion dialog's \"No\", so either refusal stops further asking.
            platform::Prefs().setInt(USER_SAY_NO_KEY, 1);
            platform::Prefs().save();
        },
        [this] {
            Report("rate_dialog_later_press");
            // Restarts the delay from the press. The count was set to 0 when this dialog was
            // requested, so new events may be needed as well.
            nextTimeShow_ = AfterDelay(Now());
        });
}

}  // namespace convoy
