#include "platform/sdl/static_layer.h"

#include <cmath>

namespace convoy::platform::sdl {
namespace {

// Frames a longer steady start must last before the layer is painted again to hold it: an item that keeps
// changing now and then (a vehicle's recoil) would otherwise cost a repaint every time.
constexpr int kFramesBeforeGrowing = 30;

std::size_t SteadyStart(const std::vector<const DrawItem*>& order, const std::vector<DrawItem>& previous) {
    std::size_t steady = 0;
    while (steady < order.size() && steady < previous.size() && *order[steady] == previous[steady]) ++steady;
    return steady;
}

}  // namespace

std::size_t StaticLayer::update(SDL_Renderer* renderer, const std::vector<const DrawItem*>& order,
                                Color background, float pixelScale, const PaintItem& paint) {
    const std::size_t steady = SteadyStart(order, previous_);
    const PixelSize pixels{static_cast<int>(std::lround(kLogicalWidth * pixelScale)),
                           static_cast<int>(std::lround(kLogicalHeight * pixelScale))};
    const bool same = texture_ && background == background_ && pixels == pixels_;
    if (!same || steady < held_) {
        held_ = 0;
        if (steady > 0) repaint(renderer, order, steady, background, pixels, pixelScale, paint);
    } else if (steady > held_ && ++framesLonger_ >= kFramesBeforeGrowing) {
        repaint(renderer, order, steady, background, pixels, pixelScale, paint);
    } else if (steady == held_) {
        framesLonger_ = 0;
    }
    remember(order);
    return held_;
}

void StaticLayer::copyTo(SDL_Renderer* renderer) const {
    const SDL_Rect screen{0, 0, kLogicalWidth, kLogicalHeight};
    SDL_RenderCopy(renderer, texture_.get(), nullptr, &screen);
}

void StaticLayer::repaint(SDL_Renderer* renderer, const std::vector<const DrawItem*>& order,
                          std::size_t count, Color background, PixelSize pixels, float pixelScale,
                          const PaintItem& paint) {
    framesLonger_ = 0;
    if (!texture_ || !(pixels == pixels_)) {
        pixels_ = pixels;
        texture_.reset(SDL_RenderTargetSupported(renderer)
                           ? SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                               pixels.width, pixels.height)
                           : nullptr);
        // The layer is the bottom of the frame: it covers what is under it.
        if (texture_) SDL_SetTextureBlendMode(texture_.get(), SDL_BLENDMODE_NONE);
    }
    if (!texture_) return;
    SDL_Texture* screen = SDL_GetRenderTarget(renderer);
    SDL_SetRenderTarget(renderer, texture_.get());
    SDL_RenderSetScale(renderer, pixelScale, pixelScale);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, background.r, background.g, background.b, background.a);
    SDL_RenderClear(renderer);
    for (std::size_t i = 0; i < count; ++i) paint(*order[i]);
    SDL_SetRenderTarget(renderer, screen);
    background_ = background;
    held_ = count;
}

void StaticLayer::remember(const std::vector<const DrawItem*>& order) {
    // Assigned in place, so the pictures' names reuse the room they had.
    previous_.resize(order.size(), DrawItem{0, SpriteItem{}});
    for (std::size_t i = 0; i < order.size(); ++i) previous_[i] = *order[i];
}

}  // namespace convoy::platform::sdl
