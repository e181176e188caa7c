/*
 * Compares a rendered picture with a stored PNG and turns the outcome into a GoogleTest result.
 * MatchesGolden builds the file path from the name, then either overwrites the golden and stops,
 * or reads it back and hands both pictures to CompareImages. That function only measures; the
 * verdict, the saved actual picture and the failure text come from MatchesGolden.
 */
#include "support/golden_image.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "platform/sdl/offscreen_renderer.h"

namespace convoy::testing {
namespace {

std::filesystem::path GoldenDirectory() {
    return std::filesystem::path(CONVOY_DATA_DIR).parent_path() / "tests" / "golden";
}

bool WritePng(const platform::RgbaImage& image, const std::filesystem::path& file) {
    // SDL wants a writable pointer and the surface borrows these pixels without copying them, so
    // the copy must be declared before the surface and outlive it.
    std::vector<std::uint8_t> bytes = image.bytes;
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(bytes.data(), image.width, image.height, 32, image.width * 4,
                                           SDL_PIXELFORMAT_RGBA32),
        &SDL_FreeSurface);
    return surface && IMG_SavePNG(surface.get(), file.c_str()) == 0;
}

}  // namespace

ImageDifference CompareImages(const platform::RgbaImage& expected, const platform::RgbaImage& actual,
                              int tolerance) {
    ImageDifference difference;
    difference.sameSize = expected.width == actual.width && expected.height == actual.height &&
                          expected.bytes.size() == actual.bytes.size();
    // Pictures of different size leave pixelsOver at 0, so a caller must check sameSize before
    // trusting the count.
    if (!difference.sameSize) return difference;
    for (std::size_t pixel = 0; pixel < expected.bytes.size(); pixel += 4) {
        bool over = false;
        for (std::size_t channel = 0; channel < 4; ++channel) {
            const int gap =
                std::abs(int{expected.bytes[pixel + channel]} - int{actual.bytes[pixel + channel]});
            difference.worstChannel = std::max(difference.worstChannel, gap);
            // A gap equal to the tolerance passes. With tolerance 8, a pixel whose channel gaps
            // are 9, 0, 20 and 0 adds one to pixelsOver, not two, and raises worstChannel to 20.
            over = over || gap > tolerance;
        }
        if (over) ++difference.pixelsOver;
    }
    return difference;
}

::testing::AssertionResult MatchesGolden(const platform::RgbaImage& actual, const std::string& name,
                                         int tolerance) {
    const std::filesystem::path golden = GoldenDirectory() / (name + ".png");
    // Only the exact value "1" rewrites goldens; any other value compares as usual. An update run
    // succeeds without comparing anything.
    if (const char* update = std::getenv("CONVOY_UPDATE_GOLDEN"); update && std::string(update) == "1") {
        if (!WritePng(actual, golden)) return ::testing::AssertionFailure() << "cannot write " << golden;
        return ::testing::AssertionSuccess() << "golden written: " << golden;
    }
    const auto expected = platform::sdl::ReadImage(golden);
    if (!expected) {
        return ::testing::AssertionFailure()
               << "no golden " << golden << " (run with CONVOY_UPDATE_GOLDEN=1)";
    }
    const ImageDifference difference = CompareImages(*expected, actual, tolerance);
    if (difference.sameSize && difference.pixelsOver == 0) return ::testing::AssertionSuccess();
    const std::filesystem::path left = std::filesystem::current_path() / (name + ".actual.png");
    WritePng(actual, left);
    if (!difference.sameSize) {
        return ::testing::AssertionFailure()
               << name << ": size " << actual.width << "x" << actual.height << " differs from the golden's "
               << expected->width << "x" << expected->height << "; actual in " << left;
    }
    return ::testing::AssertionFailure()
           << name << ": " << difference.pixelsOver << " pixels differ beyond " << tolerance << " (worst "
           << difference.worstChannel << "); actual in " << left;
}

}  // namespace convoy::testing
