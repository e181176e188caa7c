#pragma once

#include <SDL2/SDL.h>

#include "platform/render/draw_list.h"
#include "platform/render/picture_catalog.h"
#include "platform/sdl/picture_cache.h"
#include "platform/sdl/text_cache.h"

namespace convoy::platform::sdl {

// Paints draw lists on one SDL renderer whose drawing space is the logical screen.
class DrawListPainter {
  public:
    // Lets go of the pictures and text lines not painted since the previous call.
    std::size_t releaseUnused() { return pictures_.releaseUnused() + texts_.releaseUnused(); }
    DrawListPainter(SDL_Renderer* renderer, const PictureCatalog& catalog, FontFiles fonts);

    void clear(Color background);
    void paint(const DrawList& list);
    // Output pixels per logical pixel; texts are rasterised at this scale so they stay crisp on big windows.
    void setTextScale(float scale) { textScale_ = scale > 0.0f ? scale : 1.0f; }

  private:
    void paintSprite(const SpriteItem& sprite);
    void paintText(const TextItem& text);
    void paintFilledImage(const FilledImageItem& fill);
    void paintRect(const RectItem& rect);
    void fillRect(const SDL_FRect& area, Color color, float opacity);

    SDL_Renderer* renderer_;
    PictureCache pictures_;
    TextCache texts_;
    float textScale_ = 1.0f;
};

}  // namespace convoy::platform::sdl
