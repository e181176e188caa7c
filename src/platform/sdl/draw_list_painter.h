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
    // Rasterises every picture of the list at the size it is drawn, for the frames to come.
    void prepare(const DrawList& everything);
    // Output pixels per logical pixel; pictures and texts are rasterised at this scale, so they are drawn
    // at their own size and stay crisp on big windows.
    void setPixelScale(float scale) { pixelScale_ = scale > 0.0f ? scale : 1.0f; }
    std::size_t picturesRasterisedWhileDrawing() const { return pictures_.rasterisedWhileDrawing(); }

  private:
    void paintSprite(const SpriteItem& sprite);
    void paintText(const TextItem& text);
    void paintFilledImage(const FilledImageItem& fill);
    void paintRect(const RectItem& rect);
    void fillRect(const SDL_FRect& area, Color color, float opacity);
    PixelSize pixelsOf(Vec2 size) const;
    // The screen area a picture's raster covers, on whole output pixels when it is drawn at its own size.
    SDL_FRect areaOf(Vec2 centre, Vec2 size, const PictureTexture& picture) const;

    SDL_Renderer* renderer_;
    PictureCache pictures_;
    TextCache texts_;
    float pixelScale_ = 1.0f;
};

}  // namespace convoy::platform::sdl
