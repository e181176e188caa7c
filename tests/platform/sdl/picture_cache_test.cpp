#include "platform/sdl/picture_cache.h"

#include <gtest/gtest.h>

namespace convoy::platform::sdl {
namespace {

class PictureCacheTest : public ::testing::Test {
  protected:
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

}  // namespace
}  // namespace convoy::platform::sdl
