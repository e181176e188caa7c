/*
 * Checks the comparison that golden image tests rest on: one channel of one pixel is shifted in a
 * flat image, and the reported size match, pixel count and worst channel are read back.
 */
#include "support/golden_image.h"

#include <gtest/gtest.h>

namespace convoy::testing {
namespace {

platform::RgbaImage Flat(int width, int height, std::uint8_t value) {
    return {width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width * height * 4), value)};
}

TEST(GoldenImage, CountsPixelsBeyondTheTolerance) {
    struct Case {
        int bump;  // added to one channel of pixel 1
        int tolerance;
        int pixelsOver;
        const char* why;
    };
    const Case cases[] = {
        {0, 0, 0, "identical"},
        {8, 8, 0, "at the tolerance"},
        {9, 8, 1, "one past the tolerance"},
        {-9, 8, 1, "darker counts the same as lighter"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        const auto expected = Flat(2, 2, 100);
        auto actual = expected;
        // Four bytes per pixel put pixel 1 at bytes 4 to 7, so this is its third channel. Bumps of
        // 9 and -9 give 109 and 91, well inside a byte.
        actual.bytes[4 + 2] = static_cast<std::uint8_t>(100 + c.bump);
        const ImageDifference difference = CompareImages(expected, actual, c.tolerance);
        EXPECT_TRUE(difference.sameSize);
        EXPECT_EQ(difference.pixelsOver, c.pixelsOver);
        EXPECT_EQ(difference.worstChannel, std::abs(c.bump));
    }
    // Both hold 16 bytes, so only comparing width and height tells them apart.
    EXPECT_FALSE(CompareImages(Flat(2, 2, 0), Flat(4, 1, 0), 0).sameSize) << "same bytes, other shape";
}

}  // namespace
}  // namespace convoy::testing
