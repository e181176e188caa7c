#pragma once

#include <SDL2/SDL.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "platform/render/picture_catalog.h"
#include "platform/sdl/sdl_handles.h"

namespace convoy::platform::sdl {

// Picture textures for one SDL renderer, loaded on first use and kept by name. A picture that cannot be
// found or read shows as a magenta and black checker, logged once per name.
class PictureCache {
  public:
    PictureCache(SDL_Renderer* renderer, const PictureCatalog& catalog);

    // Never null while the renderer lives.
    SDL_Texture* texture(std::string_view name);
    bool isPlaceholder(SDL_Texture* texture) const { return texture == placeholder_.get(); }
    // Drops the pictures not drawn since the previous call; answers how many went.
    std::size_t releaseUnused();
    std::size_t size() const { return textures_.size(); }

  private:
    struct Loaded {
        TexturePtr texture;
        std::uint64_t usedInSweep = 0;
    };
    TexturePtr load(const std::string& name);

    SDL_Renderer* renderer_;
    const PictureCatalog& catalog_;
    TexturePtr placeholder_;
    std::unordered_map<std::string, Loaded> textures_;
    std::unordered_set<std::string> missing_;
    std::uint64_t sweep_ = 0;
};

// The checker a missing picture is drawn with.
SurfacePtr MakePlaceholderSurface();

}  // namespace convoy::platform::sdl
