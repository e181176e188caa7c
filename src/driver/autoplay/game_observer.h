#pragma once

#include "driver/autoplay/autoplay_policy.h"
#include "driver/autoplay/progression_recorder.h"
#include "platform/engine.h"

namespace convoy::driver::autoplay {

// Reads the running game the way a player reads the screen: the board's cells, the balances, the levels,
// the buy button and whatever panel is open. Reads only; it changes nothing.
class GameObserver {
  public:
    explicit GameObserver(const platform::Engine& engine) : engine_(engine) {}

    // Whether the board takes a new touch now (no merge, swap or return under way, nothing held).
    bool BoardAcceptsTouch() const;
    Situation Look(double seconds) const;
    // The waves are counted by the caller, who sees them end.
    ProgressSample Sample(double seconds) const;

  private:
    bool CanAffordBuy() const;

    const platform::Engine& engine_;
};

// A value × 1000^unit as one plain number, for the report.
double PlainNumber(double value, int unit);

}  // namespace convoy::driver::autoplay
