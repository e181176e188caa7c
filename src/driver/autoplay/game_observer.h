#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "driver/autoplay/autoplay_policy.h"
#include "driver/autoplay/progression_recorder.h"
#include "platform/engine.h"

namespace convoy::driver::autoplay {

// Reads the running game the way a player reads the screen: the board's cells, the balances, the levels,
// the buy button and whatever panel is open. Reads only; it changes nothing.
class GameObserver {
  public:
    // Takes in the buttons on screen now; make a new observer for every look.
    explicit GameObserver(const platform::Engine& engine);

    // Whether the board takes a new touch now (no merge, swap or return under way, nothing held).
    bool BoardAcceptsTouch() const;
    Situation Look(double seconds) const;
    // The waves are counted by the caller, who sees them end.
    ProgressSample Sample(double seconds) const;

  private:
    bool Shows(std::string_view button) const;
    bool CanAffordBuy() const;
    // Whatever asks the player for an answer, a panel or the rate prompt, goes away through a button
    // named "<name>.close"; none is on screen otherwise.
    std::string CloseButton() const;
    // A quest waiting for its claim: the row's claim button, or the HUD's missions button while no panel is
    // open.
    std::string ClaimButton(const std::string& closeButton) const;
    std::vector<ParkedNode> BoardNodes() const;

    static constexpr const char* AdCloseButton = "ad.close";

    std::vector<std::string> buttons_;  // the pressable ones, by name
    bool adShowing_ = false;
    bool adRunning_ = false;  // the ad still counts down
};

// A value × 1000^unit as one plain number, for the report.
double PlainNumber(double value, int unit);

}  // namespace convoy::driver::autoplay
