#pragma once

#include "platform/vector3.h"

namespace convoy {

// The main screen's texts the economy and the board refresh when the numbers behind them change, and
// where its level and coin displays stand in the world, for the stars and coins that fly to them.
class IPlayerHud {
  protected:
    // Never deleted through this view.
    ~IPlayerHud() = default;

  public:
    virtual void UpdateTextLevel() = 0;
    virtual void UpdateTextExp() = 0;
    virtual void UpdateTextProfitPerSec() = 0;
    virtual void RefreshRandomRewardCondition() = 0;
    virtual platform::Vector3 GetPositionHubExp() const = 0;
    virtual platform::Vector3 GetPositionHubCoins() const = 0;
};

}  // namespace convoy
