/*
 * Does the arithmetic behind a plotted axis: placing values, choosing a round tick spacing,
 * listing the ticks and picking the time unit.
 */
#include "driver/autoplay/plot_axis.h"

#include <cmath>

namespace convoy::driver::autoplay {

double PlotAxis::Place(double value) const {
    const double span = high - low;
    // A range without length puts every value at the start instead of dividing by zero.
    if (span <= 0.0) return from;
    return from + (value - low) / span * (to - from);
}

double NiceStep(double range, int most) {
    // Written as a negation so that NaN also takes the fallback.
    if (!(range > 0.0) || most < 1) return 1.0;
    // For a range of 100 and at most 12 pieces, rough is 8.33 and power 1; the factors 1, 2 and 5
    // fall short, so the step is 10.
    const double rough = range / most;
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    for (double factor : {1.0, 2.0, 5.0, 10.0}) {
        if (factor * power >= rough) return factor * power;
    }
    return 10.0 * power;
}

std::vector<double> Ticks(double low, double high, double step) {
    std::vector<double> ticks;
    if (!(step > 0.0) || high < low) return ticks;
    // A little slack so that an end lying on a step is not lost to rounding.
    const double slack = step * 1e-9;
    // Each tick is a multiple of the step rather than a running sum, so rounding errors do not
    // pile up.
    for (double k = std::ceil((low - slack) / step);; k += 1.0) {
        const double tick = k * step;
        if (tick > high + slack) break;
        ticks.push_back(tick);
    }
    return ticks;
}

TimeUnit TimeUnitFor(double totalSeconds) {
    constexpr double kMinutesUpTo = 2.0 * 3600.0;
    if (totalSeconds <= kMinutesUpTo) return {60.0, "min"};
    return {3600.0, "h"};
}

}  // namespace convoy::driver::autoplay
