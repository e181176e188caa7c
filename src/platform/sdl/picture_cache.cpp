#include "platform/sdl/picture_cache.h"

#include <SDL2/SDL_image.h>

#include "platform/log.h"

namespace convoy::platform::sdl {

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

SDL_Texture* PictureCache::texture(std::string_view name) {
    std::string key(name);
    if (const auto found = textures_.find(key); found != textures_.end()) {
        found->second.usedInSweep = sweep_;
        return found->second.texture.get();
    }
    if (missing_.contains(key)) return placeholder_.get();
    TexturePtr loaded = load(key);
    if (!loaded) {
        missing_.insert(std::move(key));
        return placeholder_.get();
    }
    return textures_.emplace(std::move(key), Loaded{std::move(loaded), sweep_}).first->second.texture.get();
}

std::size_t PictureCache::releaseUnused() {
    const std::size_t released =
        std::erase_if(textures_, [this](const auto& entry) { return entry.second.usedInSweep != sweep_; });
    ++sweep_;
    return released;
}

TexturePtr PictureCache::load(const std::string& name) {
    const auto file = catalog_.resolve(name);
    if (!file) {
        LogWarning("picture missing: \"" + name + "\" (looked in " + catalog_.directory().string() + ")");
        return nullptr;
    }
    const SurfacePtr surface(IMG_Load(file->c_str()));
    if (!surface) {
        LogWarning("picture unreadable: " + file->string() + ": " + IMG_GetError());
        return nullptr;
    }
    TexturePtr texture(SDL_CreateTextureFromSurface(renderer_, surface.get()));
    if (!texture) {
        LogWarning("picture texture failed: " + file->string() + ": " + SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    return texture;
}

}  // namespace convoy::platform::sdl
