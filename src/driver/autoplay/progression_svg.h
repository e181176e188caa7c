#pragma once

#include <iosfwd>

#include "driver/autoplay/progression_recorder.h"

namespace convoy::driver::autoplay {

// The report as a picture: coins on a log scale (left axis), the player and vehicle levels as steps
// (right axis) over play time, the long waits with nothing affordable shaded, and the run's totals in
// the title.
void WriteProgressionSvg(const ProgressionRecorder& recorder, std::ostream& out);

}  // namespace convoy::driver::autoplay
