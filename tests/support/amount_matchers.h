#pragma once

#include <gmock/gmock.h>

#include <iomanip>
#include <ostream>

#include "economy/amount.h"

namespace convoy {

inline void PrintTo(const Amount& a, std::ostream* os) {
    *os << '(' << std::setprecision(17) << a.value << ", " << a.unit << ')';
}

namespace testing {

// The same unit and a value within a few ulps: sums of scaled doubles may differ in the last bit.
MATCHER_P(AmountIs, want, "is " + ::testing::PrintToString(want)) {
    return arg.unit == want.unit && ::testing::Value(arg.value, ::testing::DoubleEq(want.value));
}

}  // namespace testing
}  // namespace convoy
