#include "platform/sdl/picture_cache.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace convoy::platform::sdl {
namespace {

class PictureCacheTest : public ::testing::Test {
  protected:
    // The screen after copying `texture` over a patterned one, faded by `alpha` while copying.
    std::vector<std::uint8_t> CopiedOverPattern(SDL_Texture* texture, std::uint8_t alpha) {
        auto* bytes = static_cast<std::uint8_t*>(surface_->pixels);
        const auto length = static_cast<std::size_t>(surface_->pitch * surface_->h);
        for (std::size_t i = 0; i < length; ++i) bytes[i] = static_cast<std::uint8_t>(i * 37 + i / 7);
        SDL_SetTextureColorMod(texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(texture, alpha);
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        const SDL_Rect area{10, 20, 100, 100};
        SDL_RenderCopy(renderer_.get(), texture, nullptr, &area);
        SDL_RenderFlush(renderer_.get());
        return {bytes, bytes + length};
    }

    SurfacePtr surface_{SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, SDL_PIXELFORMAT_ARGB8888)};
    RendererPtr renderer_{SDL_CreateSoftwareRenderer(surface_.get())};
    PictureCatalog catalog_{PictureCatalog::DefaultDirectory()};
    PictureCache cache_{renderer_.get(), catalog_};
};

TEST_F(PictureCacheTest, ASmallPictureDrawnGrowingGetsACopyAtEachSizeItIsDrawnAt) {
    cache_.prepare("cell", {100, 100});
    const PictureTexture grown = cache_.texture("cell", {90, 90});
    EXPECT_EQ(grown.size, (PixelSize{90, 90})) << "drawn pixel for pixel";
    EXPECT_EQ(cache_.size(), 2u);
    EXPECT_EQ(cache_.texture("cell", {90, 90}).texture, grown.texture) << "the copy is kept";
    EXPECT_EQ(cache_.rasterisedWhileDrawing(), 0u) << "copied, not rasterised";

    // A picture as big as the screen is drawn scaled rather than copied at every size of a zoom.
    cache_.prepare("background", {540, 960});
    EXPECT_EQ(cache_.texture("background", {530, 942}).size, (PixelSize{540, 960}));

    // However long an animation runs through sizes, the copies of one picture stay few.
    for (int side = 20; side < 99; ++side) cache_.texture("cell", {side, side});
    EXPECT_LE(cache_.size(), 2u + 50u);
    EXPECT_EQ(cache_.texture("cell", {99, 99}).size, (PixelSize{100, 100}));
}

TEST_F(PictureCacheTest, CopiesGoAtTheCleanUpWhileTheRasterTheyCameFromStays) {
    cache_.texture("cell", {100, 100});  // rasterised while drawing: not pinned
    cache_.texture("cell", {90, 90});
    EXPECT_EQ(cache_.releaseUnused(), 0u);
    cache_.texture("cell", {90, 90});
    EXPECT_EQ(cache_.releaseUnused(), 0u) << "drawing a copy keeps its raster";
    cache_.texture("cell", {80, 80});
    EXPECT_EQ(cache_.releaseUnused(), 1u) << "the copy at 90 went";
    cache_.texture("cell", {80, 80});
    EXPECT_EQ(cache_.rasterisedWhileDrawing(), 1u);
}

TEST_F(PictureCacheTest, ASmallPictureDrawnFadedComesFadedAlready) {
    const PictureTexture whole = cache_.texture("cell", {100, 100});
    const PictureTexture faded = cache_.texture("cell", {100, 100}, 90);
    EXPECT_TRUE(faded.faded);
    EXPECT_FALSE(faded.opaque) << "a faded copy is blended";
    EXPECT_NE(faded.texture, whole.texture);
    EXPECT_EQ(cache_.texture("cell", {100, 100}, 90).texture, faded.texture) << "made once per alpha";
    EXPECT_NE(cache_.texture("cell", {100, 100}, 91).texture, faded.texture);
    EXPECT_FALSE(cache_.texture("cell", {100, 100}).faded);

    // Copied unfaded, the copy shows what the picture faded while copying shows, give or take the
    // rounding of SDL's two blitters.
    const std::vector<std::uint8_t> ours = CopiedOverPattern(faded.texture, SDL_ALPHA_OPAQUE);
    const std::vector<std::uint8_t> bySdl = CopiedOverPattern(whole.texture, 90);
    int worst = 0;
    for (std::size_t i = 0; i < ours.size(); ++i) worst = std::max(worst, std::abs(ours[i] - bySdl[i]));
    EXPECT_LE(worst, 2);
    EXPECT_NE(
        std::memcmp(ours.data(), CopiedOverPattern(whole.texture, SDL_ALPHA_OPAQUE).data(), ours.size()), 0)
        << "the copy is faded at all";

    // A picture as big as the screen is faded while drawn, and one raster keeps a few opacities only.
    EXPECT_FALSE(cache_.texture("background", {540, 960}, 90).faded);
    for (int alpha = 100; alpha < 120; ++alpha) cache_.texture("cell", {100, 100}, alpha);
    EXPECT_FALSE(cache_.texture("cell", {100, 100}, 200).faded);
}

TEST_F(PictureCacheTest, FadedCopiesNotDrawnSinceTheLastCleanUpGo) {
    cache_.prepare("cell", {100, 100});
    cache_.texture("cell", {100, 100}, 50);
    cache_.texture("cell", {100, 100}, 60);
    EXPECT_EQ(cache_.releaseUnused(), 0u);
    cache_.texture("cell", {100, 100}, 60);
    EXPECT_EQ(cache_.releaseUnused(), 1u) << "the copy at 50 went, the raster stays pinned";
    EXPECT_EQ(cache_.size(), 1u);
    EXPECT_TRUE(cache_.texture("cell", {100, 100}, 50).faded) << "made again when drawn again";
}

}  // namespace
}  // namespace convoy::platform::sdl
