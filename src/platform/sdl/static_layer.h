#pragma once

#include <SDL2/SDL.h>

#include <cstddef>
#include <functional>
#include <vector>

#include "platform/render/draw_list.h"
#include "platform/sdl/picture_cache.h"
#include "platform/sdl/sdl_handles.h"

namespace convoy::platform::sdl {

// The part of the frame that stays put from one frame to the next (the background, the road, the board's
// cells and what stands on them) painted once into a texture of its own, which each frame then copies
// opaque instead of blending all of it again. The layer holds the items equal to the previous frame's that
// nothing painted before them outside the layer overlaps, so painting the rest over the layer gives every
// pixel the same items in the same order: a vehicle that recoils keeps only itself and what lies on it out
// of the layer, not everything after it. When an item the layer holds changes, or one painted before it
// outside the layer moves onto it, the layer is painted again; it grows back once more items have kept
// still for a while. An item that changed, or was come over, while held is taken in again only after keeping
// still longer.
class StaticLayer {
  public:
    using PaintItem = std::function<void(const DrawItem&)>;
    // The output pixels painting an item may touch, or more; an empty rectangle for one that paints nothing.
    using ItemPixels = std::function<SDL_Rect(const DrawItem&)>;

    // Brings the layer to the frame's painter's-order `order`, painting it again first (with `paint`) when
    // what it holds no longer stands for those items. True when the frame starts with the layer; `holds`
    // then tells which of the frame's items it stands for.
    bool update(SDL_Renderer* renderer, const std::vector<const DrawItem*>& order, Color background,
                float pixelScale, const PaintItem& paint, const ItemPixels& pixelsOf);
    bool holds(std::size_t index) const { return index < held_.size() && held_[index]; }
    // Copies the layer over the logical screen.
    void copyTo(SDL_Renderer* renderer) const;
    // The items the layer holds, in painter's order.
    const std::vector<DrawItem>& held() const { return heldItems_; }

  private:
    // Marks in `chosen` the items of `order` that `wanted` marks and nothing unchosen before them overlaps;
    // answers how many.
    std::size_t choose(const std::vector<const DrawItem*>& order, const std::vector<bool>& wanted,
                       const ItemPixels& pixelsOf, std::vector<bool>& chosen);
    // Whether the layer still stands for its items in this frame.
    bool standsFor(const std::vector<const DrawItem*>& order, const ItemPixels& pixelsOf);
    // The item at `index` must keep still twice as long as before to be taken in again.
    void waitLonger(std::size_t index);
    void repaint(SDL_Renderer* renderer, const std::vector<const DrawItem*>& order, Color background,
                 PixelSize pixels, float pixelScale, const PaintItem& paint);
    void remember(const std::vector<const DrawItem*>& order);

    TexturePtr texture_;
    PixelSize pixels_;
    Color background_;
    // Last frame's items in painter's order.
    std::vector<DrawItem> previous_;
    // Which items of the frame it was painted for the layer holds, and those items.
    std::vector<bool> held_;
    std::vector<DrawItem> heldItems_;
    int framesLonger_ = 0;
    // Per place in the frame: for how many frames its item has kept still, and for how many it must before
    // the layer takes it.
    std::vector<int> steadyFor_;
    std::vector<int> wait_;
    // Scratch kept from frame to frame.
    std::vector<bool> steady_;
    std::vector<bool> chosen_;
    std::vector<bool> wanted_;
    std::vector<bool> stillHeld_;
    std::vector<SDL_Rect> outside_;
};

}  // namespace convoy::platform::sdl
