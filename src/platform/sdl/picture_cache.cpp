/*
 * A name is resolved once into a `Picture` entry, which owns the rasters made of it. `texture`
 * takes the nearest raster, makes a new one when there is none or it would blur, then tries for a
 * copy at the exact size and one at the asked opacity. A step that fails leaves the result of the
 * step before, and with no raster at all the checker is shown. Use is stamped with the number of
 * the current sweep; `releaseUnused` drops what lacks that stamp and opens the next sweep. Raster
 * pointers point into a vector, so they hold only until rasters are added or erased.
 */
#include "platform/sdl/picture_cache.h"

#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/log.h"
#include "platform/sdl/raster_disk_cache.h"

namespace convoy::platform::sdl {
namespace {

// A raster this much smaller than the size drawn would show blurred: the picture is rasterised again.
constexpr float kLargestUpscale = 1.25f;
// Resampled copies are kept of pictures drawn at most this many pixels big (an enemy, a blast), at most
// this many sizes of each: a panel zooming in over the whole screen would otherwise leave a big copy for
// every frame of its zoom until the next clean-up.
constexpr int kLargestResampledArea = 160 * 160;
constexpr std::size_t kMostResampledSizes = 48;
// Faded copies are kept of the same small pictures, at most this many opacities of each raster: an
// animation fades a picture through a few steps, each shown at its own size.
constexpr std::size_t kMostFadedCopies = 8;

bool EveryPixelOpaque(SDL_Surface* surface) {
    const SDL_PixelFormat* format = surface->format;
    if (format->Amask == 0) return true;
    // False costs only speed here: the picture is blended even if it turns out to be opaque.
    if (format->BytesPerPixel != 4) return false;
    SDL_LockSurface(surface);
    bool opaque = true;
    for (int y = 0; y < surface->h && opaque; ++y) {
        const auto* row = static_cast<const std::uint8_t*>(surface->pixels) +
                          static_cast<std::ptrdiff_t>(y) * surface->pitch;
        for (int x = 0; x < surface->w; ++x) {
            Uint32 pixel = 0;
            std::memcpy(&pixel, row + static_cast<std::ptrdiff_t>(x) * 4, sizeof pixel);
            if ((pixel & format->Amask) != format->Amask) {
                opaque = false;
                break;
            }
        }
    }
    SDL_UnlockSurface(surface);
    return opaque;
}

// The picture fitted inside `size`, keeping its proportions.
SurfacePtr LoadFitted(const std::string& file, PixelSize size) {
    SDL_RWops* source = SDL_RWFromFile(file.c_str(), "rb");
    if (source == nullptr) return nullptr;
    SurfacePtr surface(IMG_LoadSizedSVG_RW(source, size.width, size.height));
    // SDL_image leaves the stream open after loading an SVG this way, so it is closed here whether
    // or not the load worked.
    SDL_RWclose(source);
    return surface;
}

// The picture at exactly `size`. One drawn out of its proportions (a panel, a bar) is rasterised to cover
// the size and stretched once here, so frames copy it pixel for pixel instead of stretching it every time.
SurfacePtr LoadVector(const std::string& file, PixelSize size) {
    SurfacePtr fitted = LoadFitted(file, size);
    if (!fitted || (fitted->w == size.width && fitted->h == size.height)) return fitted;
    // The larger ratio makes both sides big enough. A square picture wanted at 200 by 50 is first
    // fitted as 50 by 50; the ratios are 4 and 1, so it is rasterised again at 200 by 200 and then
    // squeezed to 200 by 50.
    const float cover = std::max(static_cast<float>(size.width) / static_cast<float>(fitted->w),
                                 static_cast<float>(size.height) / static_cast<float>(fitted->h));
    const PixelSize covering{static_cast<int>(std::ceil(static_cast<float>(fitted->w) * cover)),
                             static_cast<int>(std::ceil(static_cast<float>(fitted->h) * cover))};
    SurfacePtr big = LoadFitted(file, covering);
    // From here on each failure falls back to the fitted raster, which `rasterise` files under the
    // size asked for, so it still gets drawn, only stretched.
    if (!big) return fitted;
    // SDL's linear stretch needs source and target in the same 32-bit format, so the target copies
    // the format of the source.
    SurfacePtr exact(SDL_CreateRGBSurfaceWithFormat(0, size.width, size.height, 32, big->format->format));
    if (!exact || SDL_SoftStretchLinear(big.get(), nullptr, exact.get(), nullptr) != 0) return fitted;
    return exact;
}

bool Covers(PixelSize raster, PixelSize wanted) {
    return raster.width >= wanted.width && raster.height >= wanted.height;
}

}  // namespace

SurfacePtr MakePlaceholderSurface() {
    constexpr int kSide = 16;
    constexpr int kCheck = 4;
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, kSide, kSide, 32, SDL_PIXELFORMAT_RGBA32));
    if (!surface) return surface;
    const Uint32 magenta = SDL_MapRGBA(surface->format, 255, 0, 255, 255);
    const Uint32 black = SDL_MapRGBA(surface->format, 0, 0, 0, 255);
    for (int y = 0; y < kSide; y += kCheck) {
        for (int x = 0; x < kSide; x += kCheck) {
            const SDL_Rect check{x, y, kCheck, kCheck};
            // Column plus row decides the colour: the cell at (0, 0) gives 0 and is magenta, (4,
            // 0) gives 1 and is black, (4, 4) gives 2 and is magenta again.
            SDL_FillRect(surface.get(), &check, ((x + y) / kCheck) % 2 == 0 ? magenta : black);
        }
    }
    return surface;
}

PictureCache::PictureCache(SDL_Renderer* renderer, const PictureCatalog& catalog)
    : renderer_(renderer), catalog_(catalog) {
    const SurfacePtr checker = MakePlaceholderSurface();
    if (checker) placeholder_.reset(SDL_CreateTextureFromSurface(renderer_, checker.get()));
    // The checker stays sharp when stretched over a whole sprite.
    if (placeholder_) SDL_SetTextureScaleMode(placeholder_.get(), SDL_ScaleModeNearest);
}

// Defined here because deleting `disk_` needs the full `RasterDiskCache` type, which the header
// only declares.
PictureCache::~PictureCache() = default;

void PictureCache::keepRastersIn(const std::filesystem::path& directory) {
    disk_ = std::make_unique<RasterDiskCache>(directory);
}

SurfacePtr PictureCache::rasteriseVector(const std::string& file, PixelSize size) {
    // The disk is asked first, and only a raster made from the file is stored; a failed load
    // stores nothing.
    if (disk_) {
        if (SurfacePtr kept = disk_->load(file, size)) return kept;
    }
    SurfacePtr made = LoadVector(file, size);
    if (made && disk_) disk_->store(file, *made);
    return made;
}

// The size must match the side used in `MakePlaceholderSurface`. Both checker colours have full
// alpha, hence opaque.
PictureTexture PictureCache::placeholder() const { return {placeholder_.get(), {16, 16}, true}; }

PictureTexture PictureCache::texture(std::string_view name, PixelSize size, std::uint8_t alpha) {
    Picture& shown = picture(name);
    if (shown.missing) return placeholder();
    Raster* raster = nearest(shown, size);
    // Either side can trigger this: a raster 80 pixels wide serves widths up to 100 (80 times
    // 1.25), and 101 calls for a new one. Bitmaps are exempt, as their file holds nothing finer.
    const bool blurred =
        raster != nullptr && shown.vector &&
        (static_cast<float>(raster->size.width) * kLargestUpscale < static_cast<float>(size.width) ||
         static_cast<float>(raster->size.height) * kLargestUpscale < static_cast<float>(size.height));
    if (raster == nullptr || blurred) {
        // When this fails nothing was added to the rasters, so the older, blurrier one is still
        // valid and is used for this call.
        if (Raster* made = rasterise(shown, size)) {
            raster = made;
            ++rasterisedWhileDrawing_;
        }
    }
    if (raster == nullptr) return placeholder();
    if (!(raster->size == size)) {
        // Adding the copy may move the other rasters in memory, so `raster` has to switch to the
        // copy at once. When null comes back nothing was added, and the old pointer still holds.
        if (Raster* copy = resample(shown, *raster, size)) raster = copy;
    }
    if (raster->resampled) {
        // The rasters copies are made from stay as long as frames draw any size of the picture.
        for (Raster& own : shown.rasters) {
            if (!own.resampled) own.usedInSweep = sweep_;
        }
    }
    raster->usedInSweep = sweep_;
    if (alpha != SDL_ALPHA_OPAQUE) {
        // If no faded copy can be had, the plain raster is returned below with `faded` false,
        // which leaves the fading to whoever draws it.
        if (SDL_Texture* faded = fade(*raster, alpha)) return {faded, raster->size, false, true};
    }
    return {raster->texture.get(), raster->size, raster->opaque};
}

SDL_Texture* PictureCache::fade(Raster& raster, std::uint8_t alpha) {
    if (raster.size.width * raster.size.height > kLargestResampledArea) return nullptr;
    const auto kept = std::find_if(raster.faded.begin(), raster.faded.end(),
                                   [alpha](const Faded& faded) { return faded.alpha == alpha; });
    if (kept != raster.faded.end()) {
        kept->usedInSweep = sweep_;
        return kept->texture.get();
    }
    // Existing copies were looked up before this limit, so a full list still serves its own
    // opacities; only a new one is refused until a clean-up makes room.
    if (raster.faded.size() >= kMostFadedCopies) return nullptr;
    TexturePtr copy = copyOnRenderer(raster.texture.get(), raster.size, alpha);
    if (!copy) return nullptr;
    raster.faded.push_back({alpha, std::move(copy), sweep_});
    return raster.faded.back().texture.get();
}

void PictureCache::prepare(std::string_view name, PixelSize size) {
    Picture& prepared = picture(name);
    if (prepared.missing) return;
    // What is prepared is rasterised from the picture itself, not copied from another size.
    std::erase_if(prepared.rasters,
                  [size](const Raster& raster) { return raster.resampled && raster.size == size; });
    Raster* raster = nearest(prepared, size);
    // For a vector picture a near size is not enough: wanted at 64 by 64 with only 128 by 128
    // held, it is rasterised anew. A bitmap makes do with the raster it has.
    if (raster == nullptr || (prepared.vector && !(raster->size == size))) raster = rasterise(prepared, size);
    if (raster != nullptr) raster->pinned = true;
}

void PictureCache::unpinPrepared() {
    for (auto& [name, picture] : pictures_) {
        for (Raster& raster : picture.rasters) raster.pinned = false;
    }
}

std::size_t PictureCache::releaseUnused() {
    std::size_t released = 0;
    // A raster last drawn in sweep 4 survives the call that ends sweep 4; if nothing draws it
    // before the next call, that one drops it.
    const auto unused = [this](const auto& held) { return held.usedInSweep != sweep_; };
    for (auto& [name, picture] : pictures_) {
        released += std::erase_if(
            picture.rasters, [&unused](const Raster& raster) { return !raster.pinned && unused(raster); });
        // Pinning protects the raster, not its faded copies, which go once unused. Those belonging
        // to a raster erased above went with it and are not counted.
        for (Raster& raster : picture.rasters) released += std::erase_if(raster.faded, unused);
    }
    // Must follow the loops: raised earlier, no stamp would match and everything unpinned would be
    // dropped.
    ++sweep_;
    return released;
}

std::size_t PictureCache::size() const {
    std::size_t rasters = 0;
    for (const auto& [name, picture] : pictures_) rasters += picture.rasters.size();
    return rasters;
}

PictureCache::Picture& PictureCache::picture(std::string_view name) {
    if (const auto found = pictures_.find(name); found != pictures_.end()) return found->second;
    Picture added;
    if (const auto file = catalog_.resolve(name)) {
        added.file = file->string();
        added.vector = file->extension() == ".svg";
    } else {
        LogWarning("picture missing: \"" + std::string(name) + "\" (looked in " +
                   catalog_.directory().string() + ")");
        added.missing = true;
    }
    // A missing picture is entered too, so later uses find the entry and neither search nor log
    // again. The map does not move its elements when it grows, so the returned reference outlasts
    // later additions.
    return pictures_.emplace(std::string(name), std::move(added)).first->second;
}

PictureCache::Raster* PictureCache::nearest(Picture& picture, PixelSize size) {
    // The smallest raster that covers the size; failing that, the largest one there is.
    const auto better = [size](const Raster& candidate, const Raster& best) {
        const bool candidateCovers = Covers(candidate.size, size);
        if (candidateCovers != Covers(best.size, size)) return candidateCovers;
        return candidateCovers ? candidate.size.width < best.size.width
                               : candidate.size.width > best.size.width;
    };
    Raster* best = nullptr;
    for (Raster& raster : picture.rasters) {
        // An exact match may be a resampled copy. Otherwise, with rasters of 40, 64 and 128 pixels
        // square, a wish for 50 gets 64 and a wish for 200 gets 128.
        if (raster.size == size) return &raster;
        if (!raster.resampled && (best == nullptr || better(raster, *best))) best = &raster;
    }
    return best;
}

PictureCache::Raster* PictureCache::resample(Picture& picture, const Raster& source, PixelSize size) {
    // The limit is on area, not on each side: 160 by 160 just passes, and so does 320 by 80, while
    // 161 by 160 is refused.
    if (size.width < 1 || size.height < 1 || size.width * size.height > kLargestResampledArea) return nullptr;
    const auto copies = std::count_if(picture.rasters.begin(), picture.rasters.end(),
                                      [](const Raster& raster) { return raster.resampled; });
    if (static_cast<std::size_t>(copies) >= kMostResampledSizes) return nullptr;
    TexturePtr copy = copyOnRenderer(source.texture.get(), size, SDL_ALPHA_OPAQUE);
    if (!copy) return nullptr;
    // `source` lives in the vector that grows on the next line, so its opacity is read before the
    // push, which may leave the reference dangling.
    Raster made{size, std::move(copy), source.opaque, false, true, sweep_, {}};
    picture.rasters.push_back(std::move(made));
    return &picture.rasters.back();
}

TexturePtr PictureCache::copyOnRenderer(SDL_Texture* from, PixelSize size, std::uint8_t alpha) {
    TexturePtr copy(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                      size.width, size.height));
    if (!copy) return nullptr;
    // The copy is made on the renderer, with whatever target and scale it is painting with put back after.
    SDL_Texture* target = SDL_GetRenderTarget(renderer_);
    float scaleX = 1.0f;
    float scaleY = 1.0f;
    // Read before the target changes, because SDL resets the scale when a texture becomes the
    // target.
    SDL_RenderGetScale(renderer_, &scaleX, &scaleY);
    SDL_SetRenderTarget(renderer_, copy.get());
    SDL_SetTextureColorMod(from, 255, 255, 255);
    SDL_SetTextureAlphaMod(from, alpha);
    // Without blending, the pixels replace whatever the new texture held and carry their own alpha
    // over: a pixel of alpha 200 copied at 128 ends up near 100. `from` keeps these settings
    // afterwards, so drawing it again must set its own.
    SDL_SetTextureBlendMode(from, SDL_BLENDMODE_NONE);
    SDL_RenderCopy(renderer_, from, nullptr, nullptr);
    SDL_SetRenderTarget(renderer_, target);
    SDL_RenderSetScale(renderer_, scaleX, scaleY);
    SDL_SetTextureBlendMode(copy.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(copy.get(), SDL_ScaleModeLinear);
    return copy;
}

PictureCache::Raster* PictureCache::rasterise(Picture& picture, PixelSize size) {
    // A bitmap has one size, its own.
    if (!picture.vector && !picture.rasters.empty()) return &picture.rasters.front();
    // A picture drawn smaller than a pixel still gets a raster of at least 1 by 1.
    const PixelSize wanted{std::max(1, size.width), std::max(1, size.height)};
    const SurfacePtr surface =
        picture.vector ? rasteriseVector(picture.file, wanted) : SurfacePtr(IMG_Load(picture.file.c_str()));
    if (!surface) {
        LogWarning("picture unreadable: " + picture.file + ": " + IMG_GetError());
        // Marked so that later calls go straight to the checker instead of trying the file and
        // logging every frame.
        picture.missing = true;
        return nullptr;
    }
    TexturePtr texture(SDL_CreateTextureFromSurface(renderer_, surface.get()));
    if (!texture) {
        LogWarning("picture texture failed: " + picture.file + ": " + SDL_GetError());
        picture.missing = true;
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    // A vector raster is filed under the size asked for, even when `LoadVector` fell back to a
    // smaller surface, so the next request for that size finds it. A bitmap goes under its own
    // size.
    const PixelSize key = picture.vector ? wanted : PixelSize{surface->w, surface->h};
    picture.rasters.push_back(
        {key, std::move(texture), EveryPixelOpaque(surface.get()), false, false, sweep_, {}});
    return &picture.rasters.back();
}

}  // namespace convoy::platform::sdl
