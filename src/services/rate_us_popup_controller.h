#pragma once

#include <optional>
#include <string_view>

#include "core/singleton.h"
#include "platform/clock.h"
#include "platform/log.h"

namespace convoy {

struct RateUsSettings {
    int _showAfterEventCounted = 1;
    int _secondsToNextShowing = 90;
    bool _isSaveEventCountingBetweenSessions = false;
    bool _isTriggerOnStart = false;
    // A debug install always takes part (its percentage is 0); never on for players.
    bool _isDebug = false;
};

// Asks the player, now and then, whether they like the game, and on a yes offers the store's rate dialog.
// An install takes part when its percentage (drawn once, 1..99) is within the remote share; the dialog
// waits for enough counted events and a delay; a "No" to either dialog, or a rating, ends it for good.
class RateUsPopupController : public Singleton<RateUsPopupController> {
  public:
    static constexpr std::string_view FB_USER_SHOW_PERCENTAGE = "rate_dialog_show_percentage";
    static constexpr std::string_view FB_SHOW_AFTER_EVENTS_COUNTED = "rate_dialog_matches_required";
    static constexpr std::string_view FB_SHOW_AFTER_TIME_SECONDS = "rate_dialog_delay";
    static constexpr std::string_view USER_RATEUS_POPUP_PERCENT_KEY = "RATE_US_PERCENT";
    static constexpr std::string_view USER_SAY_NO_KEY = "USER_SAY_NO";
    static constexpr std::string_view ALREADY_RATED_KEY = "RateUs_alreadyRated";
    static constexpr std::string_view EVENTS_COUNTER_KEY = "RateUsEventsCounter";
    static constexpr double StartTriggerDelay = 2.0;

    // Kept for the whole run, so its start trigger fires once however scenes come and go.
    explicit RateUsPopupController(RateUsSettings settings = {}) : settings_(settings) {
        _IsPersistent = true;
    }

    // Counts one event if asked, then opens the opinion dialog when every condition holds, at once or
    // after `delay` seconds.
    void OpinionDialogShow(bool isAddEvent, double delay);
    void AddEventCounter();

    int eventsCounter() const;
    int _userRateUsPercent();
    bool _isUserSayNo() const;
    bool isAlreadyRated() const;
    bool _isEnabledByExperiment();
    bool _isDialogReady() const;
    bool _isAllowedShowByTime() const;
    int showAfterEventsCounted() const;
    int showAfterSeconds() const;
    platform::UtcTime nextTimeShow() const { return nextTimeShow_; }
    int dialogsShown() const { return shown_; }

  protected:
    void start() override;
    void update() override;
    void onDestroy() override;

  private:
    void SetEventsCounter(int value);
    void OpinionShow();
    void RateUsDialogShow();
    static void Report(std::string_view event);
    platform::UtcTime AfterDelay(platform::UtcTime from) const;

    RateUsSettings settings_;
    platform::LogChannel log_{"### [RateUsPopup]: "};
    int eventsCounter_ = 0;
    platform::UtcTime timeStart_{};
    platform::UtcTime nextTimeShow_{};
    std::optional<double> showAt_;     // real time of a delayed opinion dialog
    std::optional<double> triggerAt_;  // real time of the start trigger
    int remoteToken_ = 0;
    int shown_ = 0;
    bool isTriggeredOnStart_ = false;
};

}  // namespace convoy
