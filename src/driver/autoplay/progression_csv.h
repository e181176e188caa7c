#pragma once

#include <iosfwd>

#include "driver/autoplay/progression_recorder.h"

namespace convoy::driver::autoplay {

// The report as one long table, "kind,seconds,name,value", so a spreadsheet can filter it by kind:
//   milestone  when a player level or vehicle level was first reached (value: the level)
//   timeline   coins, income, levels and wave totals at each sampling point
//   stretch    a long wait with nothing affordable (seconds: its start, value: its length)
//   total      the run's sums
void WriteProgressionCsv(const ProgressionRecorder& recorder, std::ostream& out);

}  // namespace convoy::driver::autoplay
