/*
 * Checks which rendered lines of text a cache keeps and when it draws them anew, judged by the
 * running count of rasterised lines: a request that leaves the count unchanged was answered from
 * the cache. Each test builds its own cache on the software renderer set up by the fixture, so
 * counts start from zero and no window is needed.
 */
#include "platform/sdl/text_cache.h"

#include <gtest/gtest.h>

namespace convoy::platform::sdl {
namespace {

class TextCacheTest : public ::testing::Test {
  protected:
    // Declared before the renderer that draws into it: members are destroyed in reverse order, so
    // the renderer goes while its surface still exists.
    SurfacePtr surface_{SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32)};
    RendererPtr renderer_{SDL_CreateSoftwareRenderer(surface_.get())};
};

TEST_F(TextCacheTest, KeepsRecentLinesAndDropsTheLeastRecentlyUsed) {
    TextCache cache(renderer_.get(), DefaultFontFiles(), 2);
    ASSERT_TRUE(cache.line("Coins", 20, false).texture);
    cache.line("Level", 20, false);
    cache.line("Coins", 20, false);  // used again: now the most recent
    EXPECT_EQ(cache.rasterised(), 2u);
    cache.line("Shop", 20, false);  // over capacity: "Level" goes
    EXPECT_EQ(cache.size(), 2u);
    cache.line("Coins", 20, false);
    EXPECT_EQ(cache.rasterised(), 3u) << "the recently used line was kept";
    cache.line("Level", 20, false);
    EXPECT_EQ(cache.rasterised(), 4u) << "the least recently used line was dropped";
}

TEST_F(TextCacheTest, SizeWeightAndInkAreSeparateLines) {
    TextCache cache(renderer_.get(), DefaultFontFiles());
    const TextTexture regular = cache.line("42", 20, false);
    const TextTexture bold = cache.line("42", 20, true);
    const TextTexture big = cache.line("42", 40, false);
    // Regular, bold and double size make three lines and the coloured ink a fourth. The request
    // after it differs only in alpha, 120 against 255, so the count stays at 4.
    cache.line("42", 20, false, {250, 80, 60, 255});
    cache.line("42", 20, false, {250, 80, 60, 120});  // only fainter: the same line, faded as it is drawn
    EXPECT_EQ(cache.rasterised(), 4u);
    EXPECT_GT(big.height, regular.height);
    EXPECT_GE(bold.width, regular.width);
    EXPECT_FALSE(cache.line("", 20, false).texture);
    EXPECT_FALSE(cache.line("x", 0, false).texture);
}

TEST_F(TextCacheTest, ReleasesTheLinesNotDrawnSinceTheLastCleanUp) {
    TextCache cache(renderer_.get(), DefaultFontFiles());
    cache.line("Coins", 20, false);
    cache.line("Level", 20, false);
    EXPECT_EQ(cache.releaseUnused(), 0u) << "both were drawn since the start";
    cache.line("Coins", 20, false);
    EXPECT_EQ(cache.releaseUnused(), 1u) << "only the unused line goes";
    EXPECT_EQ(cache.size(), 1u);
    cache.line("Coins", 20, false);
    EXPECT_EQ(cache.rasterised(), 2u) << "the kept line is not drawn again";
}

}  // namespace
}  // namespace convoy::platform::sdl
