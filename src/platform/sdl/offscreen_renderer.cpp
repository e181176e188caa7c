/*
 * A `DrawListPainter` paints through a software renderer onto a surface in memory, and the
 * finished pixels are taken from that surface as a PNG or as an RGBA copy. The constructor builds
 * surface, renderer and painter in turn and stops at the first failure, so an empty `painter_`
 * turns the drawing calls into no-ops. Both ways of reading the pixels flush first, because the
 * painter and SDL can each hold work back. `ReadImage` brings a file into the same RGBA layout.
 */
#include "platform/sdl/offscreen_renderer.h"

#include <SDL2/SDL_image.h>

#include <cstring>

#include "platform/log.h"
#include "platform/sdl/png_file.h"

namespace convoy::platform::sdl {
namespace {

// Needs four bytes per pixel, which both callers ensure by converting to RGBA32. Rows are copied
// one by one because a surface's pitch may exceed its visible width, while the image is packed: 3
// pixels take 12 bytes a row whatever the pitch.
RgbaImage CopyPixels(SDL_Surface* surface) {
    RgbaImage image{surface->w, surface->h, {}};
    const auto rowBytes = static_cast<std::size_t>(surface->w) * 4;
    image.bytes.resize(rowBytes * static_cast<std::size_t>(surface->h));
    SDL_LockSurface(surface);
    const auto* source = static_cast<const std::uint8_t*>(surface->pixels);
    for (int y = 0; y < surface->h; ++y) {
        std::memcpy(image.bytes.data() + rowBytes * static_cast<std::size_t>(y),
                    source + static_cast<std::ptrdiff_t>(y) * surface->pitch, rowBytes);
    }
    SDL_UnlockSurface(surface);
    return image;
}

}  // namespace

OffscreenRenderer::OffscreenRenderer(PictureCatalog catalog, FontFiles fonts, int width, int height)
    : catalog_(std::move(catalog)) {
    // The software renderer's own texture format: its blits between equal formats take the fast paths.
    surface_.reset(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (surface_) renderer_.reset(SDL_CreateSoftwareRenderer(surface_.get()));
    // Without a surface the renderer stays null too, so this one test catches both failures.
    if (!renderer_) {
        LogError(std::string("offscreen renderer unavailable: ") + SDL_GetError());
        return;
    }
    SDL_RenderSetLogicalSize(renderer_.get(), kLogicalWidth, kLogicalHeight);
    painter_.emplace(renderer_.get(), catalog_, std::move(fonts));
    painter_->setPixelScale(static_cast<float>(height) / kLogicalHeight);
    painter_->blendRectanglesOn(surface_.get());
}

void OffscreenRenderer::beginFrame(Color background) {
    if (painter_) painter_->clear(background);
}

void OffscreenRenderer::draw(const DrawList& list) {
    if (painter_) painter_->paint(list);
}

void OffscreenRenderer::prepare(const DrawList& everything) {
    if (painter_) painter_->prepare(everything);
}

void OffscreenRenderer::present() { flush(); }

void OffscreenRenderer::flush() {
    if (!painter_) return;
    // The painter goes first: its flush may still draw the background, and SDL's flush then
    // carries out everything queued.
    painter_->flush();
    SDL_RenderFlush(renderer_.get());
}

bool OffscreenRenderer::writePng(const std::filesystem::path& file) {
    if (!renderer_) return false;
    flush();
    // An empty answer from `WritePngFile` means success; otherwise it is the reason to log.
    if (const std::string problem = WritePngFile(surface_.get(), file); !problem.empty()) {
        LogError("screenshot not written: " + file.string() + ": " + problem);
        return false;
    }
    return true;
}

std::size_t OffscreenRenderer::releaseUnused() { return painter_ ? painter_->releaseUnused() : 0; }

void OffscreenRenderer::keepRastersIn(const std::filesystem::path& directory) {
    if (painter_ && !directory.empty()) painter_->keepRastersIn(directory);
}

RgbaImage OffscreenRenderer::pixels() {
    if (!renderer_) return {};
    flush();
    const SurfacePtr rgba(SDL_ConvertSurfaceFormat(surface_.get(), SDL_PIXELFORMAT_RGBA32, 0));
    return rgba ? CopyPixels(rgba.get()) : RgbaImage{};
}

std::optional<RgbaImage> ReadImage(const std::filesystem::path& file) {
    const SurfacePtr loaded(IMG_Load(file.c_str()));
    if (!loaded) return std::nullopt;
    const SurfacePtr rgba(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba) return std::nullopt;
    return CopyPixels(rgba.get());
}

}  // namespace convoy::platform::sdl
