#pragma once

namespace convoy {

// The main screen's texts the economy and the board refresh when the numbers behind them change.
class IPlayerHud {
  protected:
    // Never deleted through this view.
    ~IPlayerHud() = default;

  public:
    virtual void UpdateTextLevel() = 0;
    virtual void UpdateTextExp() = 0;
    virtual void UpdateTextProfitPerSec() = 0;
    virtual void RefreshRandomRewardCondition() = 0;
};

}  // namespace convoy
