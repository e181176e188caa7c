/*
 * Decides whether an interstitial may be shown now and carries the caller's close callback through
 * to the end of the ad. Show checks the intervals, passes a unit without an identifier on to the
 * default unit, and otherwise leaves the show to AdUnitDelayed. Closing is finished on the main
 * thread, where the callback runs before the next load.
 */
#include "ads/interstitial_ad_unit.h"

#include "ads/ad_networks_manager.h"
#include "ads/all_in_one_main_thread_dispatcher.h"

namespace convoy {

bool InterstitialAdUnit::IsShowAllowed() const {
    return caller() != nullptr && intervals.isAdsAllowed(caller()->intervals());
}

// Without a manager the delay is 0, yet IsShowAllowed() is false, so a zero delay alone does not
// permit a show.
double InterstitialAdUnit::GetDelayCurrent() const {
    return caller() != nullptr ? intervals.DelayCurrent(caller()->intervals()) : 0.0;
}

void InterstitialAdUnit::Show(std::function<void()> onClosed, bool isForced, bool isSkipTimerCheck) {
    std::function<void()> closed;
    if (isSkipTimerCheck) {
        isSkipTimeCheck_ = true;
        closed = std::move(onClosed);
    } else {
        const bool allowed = IsShowAllowed();
        // The close marks the intervals too, which also covers a show passed to the default unit,
        // where the check and the mark at show time are skipped.
        closed = [this, onClosed = std::move(onClosed)] {
            if (onClosed) onClosed();
            if (caller() != nullptr) IntervalsSettings::SetAdsShowed(caller()->intervals());
        };
        isSkipTimeCheck_ = false;
        if (!allowed) {
            Log("Showing NOT ALLOWED BY INTERVALS");
            // The callback is dropped here without being called.
            return;
        }
    }
    if (!isIdentifierValid()) {
        Log("(default_identifier) intervals is OK - show default ads");
        auto* fallback =
            caller() != nullptr
                ? static_cast<InterstitialAdUnit*>(caller()->DefaultUnit(AdUnitType::interstitial))
                : nullptr;
        // Comparing with this stops a default unit without an identifier from calling itself
        // forever.
        if (fallback != nullptr && fallback != this) fallback->Show(std::move(closed), isForced, true);
        return;
    }
    onClosedCurrent_ = std::move(closed);
    AdUnitDelayed::Show(isForced);
}

void InterstitialAdUnit::OnAdsShowTrigger() {
    AdUnitDelayed::OnAdsShowTrigger();
    if (!isSkipTimeCheck_ && caller() != nullptr) IntervalsSettings::SetAdsShowed(caller()->intervals());
}

void InterstitialAdUnit::OnAdClosed() {
    if (caller() == nullptr) return;
    caller()->dispatcher().Enqueue([this] {
        // Checked again because the manager may have gone between the enqueue and this run.
        if (caller() == nullptr) return;
        AdUnitDelayed::OnAdClosed();
        // Emptied before the call, so a callback that starts another show does not lose the one it
        // has just set.
        if (onClosedCurrent_) std::exchange(onClosedCurrent_, nullptr)();
        Load();
    });
}

}  // namespace convoy
