#pragma once

#include "core/event_callback.h"
#include "economy/amount.h"
#include "platform/tween.h"
#include "ui/hud_parts.h"

namespace convoy {

// The HUD's read-outs of the player: coins, coca and diamonds, the level with its experience bar, and the
// income per second. A balance shows the value its refresh event carries; coins or diamonds that arrive
// make their display jump, spending only changes the number.
class HudBalances {
  public:
    explicit HudBalances(const HudParts& parts) : parts_(parts) {}

    void UpdateTextCoins();
    void UpdateTextCoca();
    void UpdateTextDiamonds();
    void UpdateTextLevel();
    void UpdateTextExp();
    void UpdateTextProfitPerSec();

    // The refresh events, with the new balance as payload (none: read from the wallet).
    void OnRefreshUICoins(const EventPayload& payload);
    void OnRefreshUICoca(const EventPayload& payload);
    void OnRefreshUIDiamonds(const EventPayload& payload);

  private:
    void ShowCoins(Amount coins);
    void ShowCoca(Amount coca);
    void ShowDiamonds(int diamonds);

    const HudParts& parts_;
    platform::Tween expBarTween_;
    Amount coinsShown_;  // the balance last shown, to tell coins arriving from coins spent
    int diamondsShown_ = 0;
    bool expShown_ = false;  // the bar has been filled once: later changes may glide
};

}  // namespace convoy
