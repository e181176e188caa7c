/*
 * Paints each frame into a window while recording its draw lists, so that a screenshot can replay
 * them. A frame runs through beginFrame, any number of draw calls, then present, which turns the
 * recorded frame into the shown one. If no renderer could be created the painter stays empty:
 * recording and screenshots go on, but nothing reaches the window.
 */
#include "platform/sdl/window_renderer.h"

#include <cmath>
#include <string>

#include "platform/log.h"
#include "platform/sdl/window_renderer_choice.h"

namespace convoy::platform::sdl {

// Either axis would do: SDL's logical size applies one scale to both.
float WindowRenderer::pixelScale() const {
    float scaleX = 1.0f;
    float scaleY = 1.0f;
    SDL_RenderGetScale(renderer_.get(), &scaleX, &scaleY);
    return scaleY;
}

// The products are rounded because the scale is a float, and a tiny error in it must not make a
// filled window look letterboxed.
bool WindowRenderer::screenFillsWindow() const {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer_.get(), &width, &height);
    return width == static_cast<int>(std::lround(kLogicalWidth * pixelScale())) &&
           height == static_cast<int>(std::lround(kLogicalHeight * pixelScale()));
}

SDL_Surface* WindowRenderer::screenPixels() const {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer_.get(), &info) != 0 || (info.flags & SDL_RENDERER_SOFTWARE) == 0)
        return nullptr;
    SDL_Rect viewport{};
    SDL_RenderGetViewport(renderer_.get(), &viewport);
    return viewport.x == 0 && viewport.y == 0 ? SDL_GetWindowSurface(window_) : nullptr;
}

WindowRenderer::WindowRenderer(SDL_Window* window, PictureCatalog catalog, FontFiles fonts)
    : window_(window), catalog_(std::move(catalog)), fonts_(std::move(fonts)) {
    renderer_ = CreateWindowRenderer(window);
    if (!renderer_) {
        LogError(std::string("window renderer unavailable: ") + SDL_GetError());
        return;
    }
    // From here on SDL scales and centres logical coordinates itself; pixelScale() and
    // screenPixels() read back what it worked out.
    SDL_RenderSetLogicalSize(renderer_.get(), kLogicalWidth, kLogicalHeight);
    painter_.emplace(renderer_.get(), catalog_, fonts_);
}

void WindowRenderer::beginFrame(Color background) {
    // Reset before the painter check, so frames are recorded even without a window renderer.
    current_ = {background, {}};
    if (!painter_) return;
    // The scale is read anew each frame because the window may have been resized since the last
    // one.
    painter_->setPixelScale(pixelScale());
    painter_->blendRectanglesOn(screenPixels());
    // Clear the whole window first so the letterbox bars are black, then the logical screen; a window the
    // logical screen fills has no bars, and clearing it all would cost a pass over every pixel.
    if (!screenFillsWindow()) {
        SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, 255);
        SDL_RenderClear(renderer_.get());
    }
    painter_->clear(background);
}

void WindowRenderer::draw(const DrawList& list) {
    // The list is copied, as writePng() may need it long after the caller has changed or freed its
    // own.
    current_.lists.push_back(list);
    if (painter_) painter_->paint(list);
}

void WindowRenderer::prepare(const DrawList& everything) {
    if (!painter_) return;
    // Set here as well, so preparing does not depend on a frame having begun at the present window
    // size.
    painter_->setPixelScale(pixelScale());
    painter_->prepare(everything);
}

void WindowRenderer::present() {
    // The frame is handed over before the painter check, so writePng() has something to replay
    // even without a window renderer. Resetting current_ afterwards gives the moved-from frame a
    // known state.
    shown_ = std::move(current_);
    current_ = {};
    if (!painter_) return;
    painter_->flush();
    SDL_RenderPresent(renderer_.get());
}

void WindowRenderer::keepRastersIn(const std::filesystem::path& directory) {
    if (painter_) painter_->keepRastersIn(directory);
}

std::size_t WindowRenderer::releaseUnused() {
    const std::size_t released = painter_ ? painter_->releaseUnused() : 0;
    return released + (screenshots_ ? screenshots_->releaseUnused() : 0);
}

bool WindowRenderer::writePng(const std::filesystem::path& file) {
    // The offscreen renderer is built at the first screenshot and kept for later ones, which is
    // why releaseUnused() counts its releases too.
    if (!screenshots_) screenshots_ = std::make_unique<OffscreenRenderer>(catalog_, fonts_);
    // Replays shown_, not current_: lists drawn since the last present are left out, and before
    // any present the picture is just the default black background.
    screenshots_->beginFrame(shown_.background);
    for (const auto& list : shown_.lists) screenshots_->draw(list);
    screenshots_->present();
    return screenshots_->writePng(file);
}

}  // namespace convoy::platform::sdl
