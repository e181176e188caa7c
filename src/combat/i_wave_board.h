#pragma once

#include "combat/screen_bounds.h"
#include "core/amount.h"
#include "platform/vector3.h"

namespace convoy {

// The board as the waves see it: the view the enemies test, the front row the death box follows, the
// shooters a wave starts and stops, and the coin an enemy drops.
class IWaveBoard {
  public:
    virtual ~IWaveBoard() = default;
    virtual ScreenBounds ViewBounds() const = 0;
    virtual platform::Vector3 FrontRowPosition() const = 0;
    virtual void RefreshStateShooter(bool state) = 0;
    virtual void FxDisplayEarnCoin(Amount profit, platform::Vector3 position) = 0;

  protected:
    IWaveBoard() = default;
    IWaveBoard(const IWaveBoard&) = default;
    IWaveBoard& operator=(const IWaveBoard&) = default;
};

}  // namespace convoy
