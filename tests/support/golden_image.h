#pragma once

#include <gtest/gtest.h>

#include <string>

#include "platform/render/rgba_image.h"

namespace convoy::testing {

struct ImageDifference {
    bool sameSize = false;
    int worstChannel = 0;  // largest difference of one channel of one pixel
    int pixelsOver = 0;    // pixels with some channel beyond the tolerance
};

ImageDifference CompareImages(const platform::RgbaImage& expected, const platform::RgbaImage& actual,
                              int tolerance);

// Compares with tests/golden/<name>.png within `tolerance` per channel. With CONVOY_UPDATE_GOLDEN=1 the
// golden is written instead. On a mismatch the actual picture is left beside the test binary.
::testing::AssertionResult MatchesGolden(const platform::RgbaImage& actual, const std::string& name,
                                         int tolerance = 8);

}  // namespace convoy::testing
