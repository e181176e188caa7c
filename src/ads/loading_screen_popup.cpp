/*
 * Covers the game before a full-screen ad and tells the ad unit whether it may show. Show stores
 * the unit and its two callbacks and starts a routine, which counts down if asked and then polls
 * the unit's load status. Loaded in time runs the show callback, and running out of time runs the
 * failure callback. The screen stays up after either one, until Hide or the time limit in update
 * takes it down. Times are measured on the unscaled clock, so they keep running when the screen
 * stops the game.
 */
#include "ads/loading_screen_popup.h"

#include <algorithm>
#include <cmath>

#include "ads/ad_unit.h"
#include "ads/remote_values.h"
#include "platform/engine.h"
#include "platform/log.h"

namespace convoy {

float AdsLoadingScreenRemoteTiming::Timing(const RemoteValues* remote) const {
    const std::string& key = keyRemote.empty() ? RemoteKeyDefault : keyRemote;
    if (!isRemote || key.empty() || remote == nullptr) return timing;
    // The local timing doubles as the fallback passed with the key.
    return remote->GetFloat(key, timing);
}

LoadingScreenPopup::LoadingScreenPopup(Parts parts, const RemoteValues* remote,
                                       std::function<std::string()> titleText)
    : parts_(std::move(parts)), remote_(remote), titleText_(std::move(titleText)) {}

bool LoadingScreenPopup::State() const { return parts_.panel && parts_.panel->activeSelf(); }

void LoadingScreenPopup::SetState(bool on) {
    if (!parts_.panel) return;
    parts_.panel->setActive(on);
    platform::FrameTime& time = engine().time();
    if (isTimeStop) {
        if (on) {
            // The scale is remembered before it is zeroed, so closing restores the game's own
            // speed rather than assuming 1.
            timescale_ = time.timeScale();
            time.setTimeScale(0.0f);
        } else {
            time.setTimeScale(timescale_);
        }
    }
    if (on) timeEnabled_ = time.unscaledTime();
}

double LoadingScreenPopup::TimeSinceShowed() const { return engine().time().unscaledTime() - timeEnabled_; }

double LoadingScreenPopup::timeAdsBreakCounting() const {
    if (isSetLegacy) return legacyTimeAdsBreakCounting;
    return (timingsCurrent_ ? *timingsCurrent_ : timings).timeToShow.Timing(remote_);
}

int LoadingScreenPopup::startingCount() const {
    if (isSetLegacy) return legacyAdsBreakCountingTicks + 1;
    return (timingsCurrent_ ? *timingsCurrent_ : timings).startingCount(remote_);
}

void LoadingScreenPopup::Show(AdUnit& unit, std::function<void()> onShow, std::function<void()> onFail) {
    adUnit_ = &unit;
    actionOnShow_ = std::move(onShow);
    onFail_ = std::move(onFail);
    if (isShowing_) {
        // The routine already running goes on with the new unit and callbacks, and its current
        // phase starts over. The callbacks it replaces are not called.
        timer_ = 0.0;
        return;
    }
    if (parts_.textTitle && titleText_) parts_.textTitle->setText(titleText_());
    showing_ = startRoutine(isAdsBreak ? Showing(timeAdsBreakCounting(), true) : Showing(0.001, false));
}

platform::Routine LoadingScreenPopup::Showing(double preShowSeconds, bool withCountdown) {
    const platform::FrameTime& time = engine().time();
    SetState(true);
    isShowing_ = true;
    if (parts_.textCountdown) parts_.textCountdown->setText("");
    co_await platform::NextFrame{};
    timer_ = 0.0;
    while (isShowing_ && timer_ < preShowSeconds) {
        if (withCountdown && parts_.textCountdown) {
            const double share = std::clamp(timer_ / preShowSeconds, 0.0, 1.0);
            // Rounded up, so the player sees every number from the start down to 1, never 0.
            const double start = startingCount() + 1;
            // With the legacy defaults startingCount() is 3 + 1 = 4, so start is 5. Halfway
            // through 2.5 seconds the share is 0.5, and 5 - 2.5 rounds up to 3.
            parts_.textCountdown->setText(std::to_string(static_cast<int>(std::ceil(start - start * share))));
        }
        co_await platform::NextFrame{};
        timer_ += time.unscaledDeltaTime();
    }
    if (!isShowing_) co_return;
    timer_ = 0.0;
    while (isShowing_ && timer_ < kTimeToShow) {
        if (adUnit_ != nullptr && adUnit_->loadStatus() == LoadStatus::loaded) {
            platform::LogDebug("###Spinner: Show Action!");
            // The failure callback goes first, so a Hide made during the show does not report a
            // failure.
            onFail_ = nullptr;
            if (auto show = std::exchange(actionOnShow_, nullptr)) show();
            co_return;
        }
        co_await platform::NextFrame{};
        timer_ += time.unscaledDeltaTime();
    }
    if (isShowing_ && timer_ >= kTimeToShow) {
        platform::LogDebug("###Spinner: FAIL Action!");
        actionOnShow_ = nullptr;
        if (auto fail = std::exchange(onFail_, nullptr)) fail();
    }
}

void LoadingScreenPopup::Hide() {
    if (isShowing_ || State()) TakeDown();
}

void LoadingScreenPopup::TakeDown() {
    platform::LogDebug("##### HIDE");
    // Taken down before the ad could show: the unit hears that nothing was shown.
    std::function<void()> fail = std::exchange(onFail_, nullptr);
    adUnit_ = nullptr;
    actionOnShow_ = nullptr;
    isShowing_ = false;
    // Above kTimeToShow (5 against 4), so neither wait condition nor a stale timer can prolong the
    // wait.
    timer_ = 5.0;
    stopRoutine(showing_);
    SetState(false);
    // Called last, when the state is already reset, so the callback may start a new Show.
    if (fail) fail();
}

void LoadingScreenPopup::update() {
    if (!State()) return;
    // Counted from when the panel went up, countdown included: a 2.5 second break gives max(4,
    // 2.5) + 0.2 = 4.2 seconds, and a 6 second one 6.2.
    if (TimeSinceShowed() > std::max(kTimeToShow, timeAdsBreakCounting()) + 0.2) TakeDown();
}

}  // namespace convoy
