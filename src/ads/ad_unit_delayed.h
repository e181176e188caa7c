#pragma once

#include <optional>

#include "ads/ad_unit.h"
#include "ads/ads_loading_screen_timings.h"

namespace convoy {

// A full-screen unit that may show the loading spinner (and an ad-break countdown) before its ad.
class AdUnitDelayed : public AdUnit {
  public:
    using AdUnit::AdUnit;
    using AdUnit::Show;

    void Show(bool isForced) override;

    // Configured: the spinner counts an ad break down before this unit's ad, with its own timings when set.

    bool isShowAdsBreakPopup = false;
    bool isAdsBreakCustomTimings = false;
    AdsLoadingScreenTimings adsBreakTimings;
    // The custom timings when the unit has them.
    std::optional<AdsLoadingScreenTimings> adsBreakingTimingsCurrent() const;

  protected:
    void OnAdClosed() override;
    void OnShowFailed() override;
    void HideSpinner() const;
};

}  // namespace convoy
