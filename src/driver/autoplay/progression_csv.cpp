/*
 * Flattens a recorder's results into rows that share the same four columns. Milestones come first,
 * then the timeline, the stretches and the totals, so the seconds column starts over with each
 * group. The recorder should be finished beforehand, because a wait still open is in neither the
 * stretches nor the sums.
 */
#include "driver/autoplay/progression_csv.h"

#include <ostream>
#include <string_view>

#include "driver/autoplay/report_number.h"

namespace convoy::driver::autoplay {
namespace {

void Row(std::ostream& out, std::string_view kind, double seconds, std::string_view name,
         const std::string& value) {
    // Nothing is quoted, which holds as long as kinds and names are fixed words without commas and
    // the values are bare numbers.
    out << kind << ',' << SecondsText(seconds) << ',' << name << ',' << value << '\n';
}

void Milestones(std::ostream& out, std::string_view name, const std::vector<Milestone>& milestones) {
    for (const Milestone& milestone : milestones)
        Row(out, "milestone", milestone.seconds, name, std::to_string(milestone.level));
}

}  // namespace

void WriteProgressionCsv(const ProgressionRecorder& recorder, std::ostream& out) {
    out << "kind,seconds,name,value\n";
    Milestones(out, "player_level", recorder.PlayerLevels());
    Milestones(out, "vehicle_level", recorder.VehicleLevels());
    // One point unfolds into six rows with the same time, one for each quantity.
    for (const TimelinePoint& point : recorder.Timeline()) {
        Row(out, "timeline", point.seconds, "coins", QuantityText(point.coins));
        Row(out, "timeline", point.seconds, "income", QuantityText(point.income));
        Row(out, "timeline", point.seconds, "player_level", std::to_string(point.playerLevel));
        Row(out, "timeline", point.seconds, "vehicle_level", std::to_string(point.vehicleLevel));
        Row(out, "timeline", point.seconds, "waves_cleared", std::to_string(point.wavesCleared));
        Row(out, "timeline", point.seconds, "waves_lost", std::to_string(point.wavesLost));
    }
    // These are only the waits long enough to be listed; unaffordable_seconds below also counts
    // the short ones and can exceed their sum.
    for (const Stretch& stretch : recorder.Stretches())
        Row(out, "stretch", stretch.start, "unaffordable", SecondsText(stretch.length));
    // The totals carry the time of the last sample recorded.
    const double end = recorder.Seconds();
    Row(out, "total", end, "waves_cleared", std::to_string(recorder.WavesCleared()));
    Row(out, "total", end, "waves_lost", std::to_string(recorder.WavesLost()));
    Row(out, "total", end, "unaffordable_seconds", SecondsText(recorder.UnaffordableSeconds()));
    Row(out, "total", end, "longest_unaffordable", SecondsText(recorder.LongestStretch()));
}

}  // namespace convoy::driver::autoplay
