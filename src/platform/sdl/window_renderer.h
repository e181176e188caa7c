#pragma once

#include <SDL2/SDL.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "platform/render/picture_catalog.h"
#include "platform/render/renderer.h"
#include "platform/sdl/draw_list_painter.h"
#include "platform/sdl/offscreen_renderer.h"
#include "platform/sdl/sdl_handles.h"
#include "platform/sdl/text_cache.h"

namespace convoy::platform::sdl {

// Draws into a window, the logical screen letterboxed at whatever size the window has. Screenshots
// repaint the last shown frame offscreen, so they come out at logical size whatever the window's size.
class WindowRenderer final : public Renderer {
  public:
    WindowRenderer(SDL_Window* window, PictureCatalog catalog, FontFiles fonts);

    bool ready() const { return painter_.has_value(); }

    void beginFrame(Color background) override;
    void draw(const DrawList& list) override;
    void prepare(const DrawList& everything) override;
    void present() override;
    bool writePng(const std::filesystem::path& file) override;
    std::size_t releaseUnused() override;
    // Keeps the rasterised pictures in `directory` for the runs to come.
    void keepRastersIn(const std::filesystem::path& directory);

  private:
    // Output pixels per logical pixel at the window's size now.
    float pixelScale() const;
    // The window's own pixels when the software renderer paints them and the logical screen starts at
    // their corner (no letterbox bar left or above); else null.
    SDL_Surface* screenPixels() const;
    // Whether the logical screen covers every pixel of the window (no letterbox bars).
    bool screenFillsWindow() const;

    struct Frame {
        Color background = kBlack;
        std::vector<DrawList> lists;
    };

    SDL_Window* window_;
    // Declared in build order, so the painter's textures go before their renderer.
    PictureCatalog catalog_;
    FontFiles fonts_;
    RendererPtr renderer_;
    std::optional<DrawListPainter> painter_;
    Frame current_;
    Frame shown_;
    std::unique_ptr<OffscreenRenderer> screenshots_;
};

}  // namespace convoy::platform::sdl
