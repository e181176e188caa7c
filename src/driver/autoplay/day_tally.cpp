/*
 * Formats the day tallies twice, as comma-separated rows for the report table and as sentences for
 * the console. Both take the days in the order given, and the rows carry a running play time, so
 * the list must be in order of play.
 */
#include "driver/autoplay/day_tally.h"

#include <ostream>
#include <string>

#include "driver/autoplay/report_number.h"

namespace convoy::driver::autoplay {

void WriteDayRows(const std::vector<DayTally>& days, std::ostream& out) {
    double played = 0.0;
    for (const DayTally& day : days) {
        played += day.activeSeconds;
        // Reads the running total by reference after this day was added, so all rows of a day
        // share one time: days of 7200 and 3600 seconds are stamped 7200 and 10800. Names and
        // values are written unquoted and must hold no comma.
        const auto row = [&](const char* name, const std::string& value) {
            out << "day," << SecondsText(played) << ',' << name << ',' << value << '\n';
        };
        row("day", std::to_string(day.day));
        // This day's own play time, unlike the running total in the second column.
        row("active_seconds", SecondsText(day.activeSeconds));
        row("offline_collected", std::to_string(day.offlineCollected));
        row("offline_by_video", std::to_string(day.offlineByVideo));
        row("offline_coins", QuantityText(day.offlineCoins));
        row("speed_up_seconds", std::to_string(day.speedUpSeconds));
        row("shop_buys", std::to_string(day.shopBuys));
        row("upgrades", std::to_string(day.upgrades));
        row("equipment", std::to_string(day.equipment));
        row("player_level", std::to_string(day.playerLevel));
        row("vehicle_level", std::to_string(day.vehicleLevel));
        row("coins", QuantityText(day.coins));
        row("income", QuantityText(day.income));
    }
}

void WriteDayLines(const std::vector<DayTally>& days, std::ostream& out) {
    for (const DayTally& day : days) {
        // Minutes here, seconds in the table: 5400 seconds is passed on as 90.
        out << "day " << day.day << ": " << QuantityText(day.activeSeconds / 60.0)
            << " min played, vehicle level " << day.vehicleLevel << ", player level " << day.playerLevel
            << ", income " << QuantityText(day.income) << "/s; welcome-back " << day.offlineCollected << "x ("
            << day.offlineByVideo << " by video) paid " << QuantityText(day.offlineCoins)
            << " coins; speed-up " << day.speedUpSeconds << " s; bought " << day.shopBuys << ", upgraded "
            << day.upgrades << ", equipment " << day.equipment << '\n';
    }
}

}  // namespace convoy::driver::autoplay
