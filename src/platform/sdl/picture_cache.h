#pragma once

#include <SDL2/SDL.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/render/picture_catalog.h"
#include "platform/sdl/sdl_handles.h"

namespace convoy::platform::sdl {

// A picture's size in output pixels.
struct PixelSize {
    int width = 0;
    int height = 0;
    bool operator==(const PixelSize&) const = default;
};

// A texture to draw a picture with: its own pixel size, whether every pixel of it is opaque (so it may be
// copied without blending when drawn at full opacity), and whether it is already faded to the opacity it
// was asked for (so it is drawn unfaded).
struct PictureTexture {
    SDL_Texture* texture = nullptr;
    PixelSize size;
    bool opaque = false;
    bool faded = false;
};

// Picture textures for one SDL renderer. A vector picture is rasterised at the pixel size it is drawn at
// and kept by name and size, so it is neither scaled every frame nor rasterised again; a bitmap is kept at
// its own size. `prepare` rasterises ahead (while a loading screen is up); a frame then takes the raster of
// its size. A small picture drawn growing or shrinking gets a copy resampled from its nearest raster at each
// size it is drawn at, which the frames after copy pixel for pixel (the animations come back to the same
// sizes again and again); a big one is drawn scaled from the nearest raster. Only a picture never prepared,
// or one drawn much bigger than any raster of it, is rasterised while drawing. A picture that cannot be
// found or read shows as a magenta and black checker, logged once per name.
class RasterDiskCache;

class PictureCache {
  public:
    PictureCache(SDL_Renderer* renderer, const PictureCatalog& catalog);
    ~PictureCache();
    PictureCache(const PictureCache&) = delete;
    PictureCache& operator=(const PictureCache&) = delete;

    // Vector pictures are then rasterised once per size and file content, across runs, in `directory`.
    void keepRastersIn(const std::filesystem::path& directory);

    // The texture is never null while the renderer lives. Asked for under full `alpha`, a small picture
    // comes as a copy already faded to it, made once per size and alpha: a software renderer fades every
    // pixel it copies several times slower than it blends one (explosions fade through the same steps
    // again and again).
    PictureTexture texture(std::string_view name, PixelSize size, std::uint8_t alpha = SDL_ALPHA_OPAQUE);
    // Rasterises the picture at that size now unless it already is, and keeps it until `unpinPrepared`.
    void prepare(std::string_view name, PixelSize size);
    // What was prepared for the previous scene may go at the next clean-up once no frame draws it.
    void unpinPrepared();
    bool isPlaceholder(SDL_Texture* texture) const { return texture == placeholder_.get(); }
    // Drops the rasters not drawn since the previous call; answers how many went.
    std::size_t releaseUnused();
    // Rasters held, and how many were made while drawing rather than ahead.
    std::size_t size() const;
    std::size_t rasterisedWhileDrawing() const { return rasterisedWhileDrawing_; }

  private:
    struct Faded {
        std::uint8_t alpha = SDL_ALPHA_OPAQUE;
        TexturePtr texture;
        std::uint64_t usedInSweep = 0;
    };
    struct Raster {
        PixelSize size;
        TexturePtr texture;
        bool opaque = false;
        bool pinned = false;
        bool resampled = false;
        std::uint64_t usedInSweep = 0;
        std::vector<Faded> faded;
    };
    struct Picture {
        bool missing = false;
        bool vector = false;
        std::string file;
        std::vector<Raster> rasters;
    };
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
    };

    Picture& picture(std::string_view name);
    // The raster to draw at `size`: exact, else the smallest bigger one, else the biggest; of those not
    // resampled, so a copy is never made from a copy.
    Raster* nearest(Picture& picture, PixelSize size);
    Raster* rasterise(Picture& picture, PixelSize size);
    // A copy of `source` at `size`, or null when the picture is too big to keep a copy per size of.
    Raster* resample(Picture& picture, const Raster& source, PixelSize size);
    // `raster` faded to `alpha`, or null when it is too big or has too many faded copies already.
    SDL_Texture* fade(Raster& raster, std::uint8_t alpha);
    // A copy of `from` made on the renderer at `size`, with its pixels' alpha multiplied by `alpha`.
    TexturePtr copyOnRenderer(SDL_Texture* from, PixelSize size, std::uint8_t alpha);
    SurfacePtr rasteriseVector(const std::string& file, PixelSize size);
    PictureTexture placeholder() const;

    SDL_Renderer* renderer_;
    const PictureCatalog& catalog_;
    std::unique_ptr<RasterDiskCache> disk_;
    TexturePtr placeholder_;
    std::unordered_map<std::string, Picture, NameHash, std::equal_to<>> pictures_;
    std::uint64_t sweep_ = 0;
    std::size_t rasterisedWhileDrawing_ = 0;
};

// The checker a missing picture is drawn with.
SurfacePtr MakePlaceholderSurface();

}  // namespace convoy::platform::sdl
