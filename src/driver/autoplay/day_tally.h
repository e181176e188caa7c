#pragma once

#include <iosfwd>
#include <vector>

namespace convoy::driver::autoplay {

// What one day of play brought, for the day report: the time played, what the welcome-back dialog paid,
// the speed-up bought, what the shop sold, and where the player stood when the day's last session ended.
struct DayTally {
    int day = 1;
    double activeSeconds = 0.0;  // play time that day
    int offlineCollected = 0;    // welcome-back dialogs answered
    int offlineByVideo = 0;      // of those, paid seven times over for a video
    double offlineCoins = 0.0;   // coins they paid
    int speedUpSeconds = 0;      // speed-up time gained
    int shopBuys = 0;            // vehicles bought (the quick-buy button included)
    int upgrades = 0;            // vehicle upgrades
    int equipment = 0;           // equipment levels
    int playerLevel = 1;
    int vehicleLevel = 1;
    double coins = 0.0;
    double income = 0.0;  // coins a second
};

// "day" rows of the report table: for each day, the row "day" with its number and then one row per figure,
// seconds being the play time up to that day's end.
void WriteDayRows(const std::vector<DayTally>& days, std::ostream& out);
// One console line per day.
void WriteDayLines(const std::vector<DayTally>& days, std::ostream& out);

}  // namespace convoy::driver::autoplay
