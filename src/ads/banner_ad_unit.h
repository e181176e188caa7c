#pragma once

#include "ads/ad_unit.h"

namespace convoy {

class BannerAdUnit : public AdUnit {
  public:
    enum class Position { Top = 0, Bottom = 1 };
    using AdUnit::AdUnit;

    void Initialize(bool GDPRConsent, AdNetworksManager& caller) override;
    virtual void Hide();

    Position adPosition = Position::Bottom;
    bool isShowOnLoad = false;

  protected:
    // The band goes up behind the banner and the show is announced; the SDK call is the leaf's.
    void ShowAds() override;
};

}  // namespace convoy
