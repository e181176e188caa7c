#pragma once

#include <SDL2/SDL.h>

#include <cstddef>
#include <functional>
#include <span>
#include <vector>

#include "platform/render/draw_list.h"
#include "platform/sdl/picture_cache.h"
#include "platform/sdl/sdl_handles.h"

namespace convoy::platform::sdl {

// The bottom of the frame that stays put from one frame to the next (the background, the road, the board's
// cells and what stands on them) painted once into a texture of its own, which each frame then copies
// opaque instead of blending all of it again. The layer holds the longest run of leading items equal to the
// previous frame's: when one of them changes it is painted again up to that item, and it grows back once
// the items after it have kept still for a while.
class StaticLayer {
  public:
    using PaintItem = std::function<void(const DrawItem&)>;

    // How many leading items of the frame's painter's-order `order` the layer holds now, painting it again
    // first (with `paint`) when they are not those it holds; 0 when the frame starts with nothing steady.
    std::size_t update(SDL_Renderer* renderer, const std::vector<const DrawItem*>& order, Color background,
                       float pixelScale, const PaintItem& paint);
    // Copies the layer over the logical screen.
    void copyTo(SDL_Renderer* renderer) const;
    // The items the layer holds.
    std::span<const DrawItem> held() const { return {previous_.data(), held_}; }

  private:
    void repaint(SDL_Renderer* renderer, const std::vector<const DrawItem*>& order, std::size_t count,
                 Color background, PixelSize pixels, float pixelScale, const PaintItem& paint);
    void remember(const std::vector<const DrawItem*>& order);

    TexturePtr texture_;
    PixelSize pixels_;
    Color background_;
    // Last frame's items in painter's order; the layer holds the first `held_` of them.
    std::vector<DrawItem> previous_;
    std::size_t held_ = 0;
    int framesLonger_ = 0;
};

}  // namespace convoy::platform::sdl
