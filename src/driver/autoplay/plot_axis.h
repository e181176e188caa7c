#pragma once

#include <string>
#include <vector>

namespace convoy::driver::autoplay {

// A straight axis from `low` to `high` data units onto `from` to `to` drawing units (either way round).
struct PlotAxis {
    double low = 0.0;
    double high = 1.0;
    double from = 0.0;
    double to = 1.0;

    // Where a value lands; values outside the range land outside the span.
    double Place(double value) const;
};

// A round step (1, 2 or 5 times a power of ten) that cuts `range` into at most `most` pieces.
double NiceStep(double range, int most);

// The multiples of `step` from `low` to `high`, both ends included when they fall on a step.
std::vector<double> Ticks(double low, double high, double step);

// Play time for an axis label: minutes for a short run, hours for a long one.
struct TimeUnit {
    double seconds = 3600.0;
    std::string suffix = "h";
};
TimeUnit TimeUnitFor(double totalSeconds);

}  // namespace convoy::driver::autoplay
