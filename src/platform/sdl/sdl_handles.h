/*
 * Ties four kinds of SDL object to their destroy calls through stateless deleters, which
 * unique_ptr skips for a null pointer.
 */
#pragma once

#include <SDL2/SDL.h>

#include <memory>

namespace convoy::platform::sdl {

// Owning handles for SDL objects, so every early return frees what it made.
struct SurfaceFree {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
struct TextureFree {
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
};
// SDL destroys a renderer's textures along with it, so release each TexturePtr before the
// RendererPtr it came from.
struct RendererFree {
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
};
struct WindowFree {
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
};

using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceFree>;
using TexturePtr = std::unique_ptr<SDL_Texture, TextureFree>;
using RendererPtr = std::unique_ptr<SDL_Renderer, RendererFree>;
using WindowPtr = std::unique_ptr<SDL_Window, WindowFree>;

}  // namespace convoy::platform::sdl
