#pragma once

#include <filesystem>
#include <iosfwd>

#include "driver/autoplay/progression_recorder.h"

namespace convoy::driver::autoplay {

// Where the picture goes beside the table: "run.csv" gives "run.svg", any other name gets ".svg" added.
std::filesystem::path SvgPathFor(const std::filesystem::path& csv);

// Writes the table and the picture; false (with the reason on `errors`) when a file cannot be written.
bool WriteReport(const ProgressionRecorder& recorder, const std::filesystem::path& csv, std::ostream& errors);

// One line for the console: play time, levels reached, waves.
void WriteSummary(const ProgressionRecorder& recorder, std::ostream& out);

}  // namespace convoy::driver::autoplay
