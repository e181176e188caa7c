#pragma once

#include <SDL2/SDL.h>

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

  private:
    TexturePtr load(const std::string& name);

    SDL_Renderer* renderer_;
    const PictureCatalog& catalog_;
    TexturePtr placeholder_;
    std::unordered_map<std::string, TexturePtr> textures_;
    std::unordered_set<std::string> missing_;
};

// The checker a missing picture is drawn with.
SurfacePtr MakePlaceholderSurface();

}  // namespace convoy::platform::sdl
