#pragma once

#include <filesystem>
#include <iosfwd>
#include <vector>

#include "driver/autoplay/day_tally.h"
#include "driver/autoplay/progression_recorder.h"

namespace convoy::driver::autoplay {

// Where the picture goes beside the table: "run.csv" gives "run.svg", any other name gets ".svg" added.
std::filesystem::path SvgPathFor(const std::filesystem::path& csv);

// Writes the table (the day rows after the recorder's) and the picture; false (with the reason on
// `errors`) when a file cannot be written.
bool WriteReport(const ProgressionRecorder& recorder, const std::vector<DayTally>& days,
                 const std::filesystem::path& csv, std::ostream& errors);

// One line for the console: play time, levels reached, waves.
void WriteSummary(const ProgressionRecorder& recorder, std::ostream& out);

}  // namespace convoy::driver::autoplay
