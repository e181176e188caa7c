#pragma once

#include <cmath>

namespace convoy::testing {

// What a mantissa and its unit are worth as one plain number: mantissa × 1000^unit.
inline double Worth(double mantissa, int unit) { return mantissa * std::pow(1000.0, unit); }

}  // namespace convoy::testing
