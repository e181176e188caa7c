/*
 * Adds interval limits and a close callback to the delayed ad unit, with the shorter Show
 * overloads all ending in the three-argument one, so a leaf can change them together by overriding
 * it.
 */
#pragma once

#include <functional>

#include "ads/ad_unit_delayed.h"
#include "ads/ads_intervals.h"

namespace convoy {

class InterstitialAdUnit : public AdUnitDelayed {
  public:
    using AdUnitDelayed::AdUnitDelayed;

    void Show() override { Show(nullptr, false, false); }
    void Show(bool isForced) override { Show(nullptr, isForced, false); }
    void Show(std::function<void()> onClosed) { Show(std::move(onClosed), false, false); }
    virtual void Show(std::function<void()> onClosed, bool isForced, bool isSkipTimerCheck);

    bool IsShowAllowed() const;
    bool IsReady() const { return IsLoaded() && IsShowAllowed(); }
    double GetDelayCurrent() const;

    IntervalsSettings intervals;

  protected:
    void OnAdsShowTrigger() override;
    void OnAdClosed() override;

  private:
    std::function<void()> onClosedCurrent_;
    // Set by each Show and read later by OnAdsShowTrigger, to decide whether the show marks the
    // intervals.
    bool isSkipTimeCheck_ = false;
};

}  // namespace convoy
