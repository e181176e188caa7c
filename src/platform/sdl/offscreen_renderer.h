#pragma once

#include <filesystem>
#include <optional>

#include "platform/render/picture_catalog.h"
#include "platform/render/renderer.h"
#include "platform/render/rgba_image.h"
#include "platform/sdl/draw_list_painter.h"
#include "platform/sdl/sdl_handles.h"
#include "platform/sdl/text_cache.h"

namespace convoy::platform::sdl {

// Draws into memory with SDL's software renderer: no window and no display needed, so screenshots, the
// headless driver and tests all use it.
class OffscreenRenderer final : public Renderer {
  public:
    explicit OffscreenRenderer(PictureCatalog catalog = PictureCatalog(PictureCatalog::DefaultDirectory()),
                               FontFiles fonts = DefaultFontFiles(), int width = kLogicalWidth,
                               int height = kLogicalHeight);
    OffscreenRenderer(const OffscreenRenderer&) = delete;
    OffscreenRenderer& operator=(const OffscreenRenderer&) = delete;

    // False when SDL could not make the surface or renderer; every call is then a no-op.
    bool ready() const { return painter_.has_value(); }

    void beginFrame(Color background) override;
    void draw(const DrawList& list) override;
    void prepare(const DrawList& everything) override;
    void present() override;
    bool writePng(const std::filesystem::path& file) override;
    std::size_t releaseUnused() override;

    RgbaImage pixels();
    // Keeps the rasterised pictures in `directory` for the runs to come.
    void keepRastersIn(const std::filesystem::path& directory);

  private:
    // Paints all that is asked for into the surface.
    void flush();

    // Declared in build order: the painter's textures go before the renderer, the renderer before its
    // surface.
    PictureCatalog catalog_;
    SurfacePtr surface_;
    RendererPtr renderer_;
    std::optional<DrawListPainter> painter_;
};

// Reads a PNG (or any picture SDL_image knows) as RGBA pixels; empty when unreadable.
std::optional<RgbaImage> ReadImage(const std::filesystem::path& file);

}  // namespace convoy::platform::sdl
