#pragma once

#include <functional>

#include "core/i_dialog.h"
#include "features/boost_timer.h"
#include "features/ui_boost_panel.h"
#include "platform/routine.h"

namespace convoy {

// Counts the timers down once a second of game time (a pause stops it) for as long as the routine's owner
// runs: `onSecond` after every second, `onEnd` with the timer a second ended.
platform::Routine CountDownEverySecond(std::initializer_list<BoostTimer*> timers,
                                       std::function<void()> onSecond,
                                       std::function<void(BoostTimer&)> onEnd);

// A boost panel opening as the one dialog (the board's touch off) and closing again (touch back on).
void OpenBoostDialog(IDialog& dialog, UIBoostPanel* view, const BoostPanelTexts& texts);
void CloseBoostDialog(IDialog& dialog, UIBoostPanel* view);

// Pays `diamonds` and, in the same store batch, runs `reward`; short of diamonds it shows the
// not-enough message, and neither happens. Answers whether it was paid.
bool PayDiamondsThen(int diamonds, const std::function<void()>& reward);

}  // namespace convoy
