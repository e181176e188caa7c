#pragma once

#include "ads/ad_units.h"

namespace convoy {

// The ad units of one configuration: one group per format.
class AdsSettings {
  public:
    AdUnitsBanners bannerUnits;
    AdUnitsInterstitials interstitialUnits;
    AdUnitsRewardeds rewardedVideoUnits;

    void Initialize(bool GDPRConsent, AdNetworksManager& caller);
    void Dispose();
    bool isNotReadyDebug() const { return isDebug_; }
    void setNotReadyDebug(bool blocked);

  private:
    bool isDebug_ = false;
};

}  // namespace convoy
