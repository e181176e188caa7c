#pragma once

#include <SDL2/SDL.h>

#include <optional>
#include <vector>

#include "platform/render/draw_list.h"
#include "platform/render/picture_catalog.h"
#include "platform/sdl/picture_cache.h"
#include "platform/sdl/static_layer.h"
#include "platform/sdl/text_cache.h"

namespace convoy::platform::sdl {

// Paints draw lists on one SDL renderer whose drawing space is the logical screen.
class DrawListPainter {
  public:
    DrawListPainter(SDL_Renderer* renderer, const PictureCatalog& catalog, FontFiles fonts);

    // Lets go of the pictures and text lines not painted since the previous call.
    std::size_t releaseUnused();

    // Starts a frame on `background`. The first list painted after it may start with the static layer
    // instead; `flush` fills the background when no list came.
    void clear(Color background);
    void paint(const DrawList& list);
    void flush();
    // Rasterises every picture of the list at the size it is drawn, for the frames to come.
    void prepare(const DrawList& everything);
    // Output pixels per logical pixel; pictures and texts are rasterised at this scale, so they are drawn
    // at their own size and stay crisp on big windows.
    void setPixelScale(float scale) { pixelScale_ = scale > 0.0f ? scale : 1.0f; }
    std::size_t picturesRasterisedWhileDrawing() const { return pictures_.rasterisedWhileDrawing(); }
    void keepRastersIn(const std::filesystem::path& directory) { pictures_.keepRastersIn(directory); }
    // The surface a software renderer paints the screen on, when its logical screen starts at the
    // surface's corner: translucent rectangles are then blended into it directly. Null (the default)
    // leaves every rectangle to SDL.
    void blendRectanglesOn(SDL_Surface* screen) { screen_ = screen; }

  private:
    void paintItem(const DrawItem& item);
    void paintSprite(const SpriteItem& sprite);
    void paintText(const TextItem& text);
    void paintFilledImage(const FilledImageItem& fill);
    void paintRect(const RectItem& rect);
    // The output pixels painting the item may touch, with some to spare.
    SDL_Rect pixelsCovered(const DrawItem& item);
    SDL_FRect textArea(const TextItem& text, const TextTexture& line) const;
    void fillRect(const SDL_FRect& area, Color color, float opacity);
    PixelSize pixelsOf(Vec2 size) const;
    int textPixels(const TextItem& text) const;
    // Marks what the static layer holds as used: the frames that copied the layer showed it, and its next
    // repaint must not rasterise it again.
    void keepLayerPictures();
    // The screen area a picture's raster covers, on whole output pixels when it is drawn at its own size.
    SDL_FRect areaOf(Vec2 centre, Vec2 size, const PictureTexture& picture) const;

    SDL_Renderer* renderer_;
    PictureCache pictures_;
    TextCache texts_;
    StaticLayer layer_;
    SDL_Surface* screen_ = nullptr;
    std::optional<Color> pendingBackground_;
    bool layerShownSinceCleanUp_ = false;
    std::vector<const DrawItem*> order_;
    float pixelScale_ = 1.0f;
};

}  // namespace convoy::platform::sdl
