#include "platform/sdl/static_layer.h"

#include <algorithm>
#include <cmath>

namespace convoy::platform::sdl {
namespace {

// Frames more steady items must last before the layer is painted again to hold them: an item that keeps
// changing now and then would otherwise cost a repaint every time.
constexpr int kFramesBeforeGrowing = 30;
// An item at a place in the frame that changed while the layer held it (a gun that recoils every few
// seconds), or that something outside the layer came over, must then keep still at least twice as long as
// before to be taken in again, up to this many frames: otherwise each recoil would cost a repaint.
constexpr int kLongestWait = 3600;
// Past this many items outside the layer, the items after them stay outside too: each item the layer is
// to hold is checked against every one of them.
constexpr std::size_t kMostOutside = 16;

bool Overlaps(const SDL_Rect& area, const std::vector<SDL_Rect>& others) {
    return std::any_of(others.begin(), others.end(),
                       [&area](const SDL_Rect& other) { return SDL_HasIntersection(&area, &other); });
}

}  // namespace

bool StaticLayer::update(SDL_Renderer* renderer, const std::vector<const DrawItem*>& order, Color background,
                         float pixelScale, const PaintItem& paint, const ItemPixels& pixelsOf) {
    steadyFor_.resize(order.size(), 0);
    wait_.resize(order.size(), 1);
    const PixelSize pixels{static_cast<int>(std::lround(kLogicalWidth * pixelScale)),
                           static_cast<int>(std::lround(kLogicalHeight * pixelScale))};
    const bool same = texture_ && background == background_ && pixels == pixels_;
    const bool stands = same && standsFor(order, pixelsOf);
    steady_.assign(order.size(), false);
    for (std::size_t i = 0; i < order.size(); ++i) {
        const bool unchanged = i < previous_.size() && *order[i] == previous_[i];
        steadyFor_[i] = unchanged ? steadyFor_[i] + 1 : 0;
        steady_[i] = unchanged && steadyFor_[i] >= wait_[i];
    }
    const std::size_t chosen = choose(order, steady_, pixelsOf, chosen_);
    if (!stands) {
        held_.clear();
        heldItems_.clear();
        if (chosen > 0) repaint(renderer, order, background, pixels, pixelScale, paint);
    } else if (chosen > heldItems_.size()) {
        if (++framesLonger_ >= kFramesBeforeGrowing)
            repaint(renderer, order, background, pixels, pixelScale, paint);
    } else {
        framesLonger_ = 0;
    }
    remember(order);
    return !heldItems_.empty();
}

std::size_t StaticLayer::choose(const std::vector<const DrawItem*>& order, const std::vector<bool>& wanted,
                                const ItemPixels& pixelsOf, std::vector<bool>& chosen) {
    chosen.assign(order.size(), false);
    outside_.clear();
    std::size_t count = 0;
    for (std::size_t i = 0; i < order.size() && outside_.size() < kMostOutside; ++i) {
        const SDL_Rect area = pixelsOf(*order[i]);
        if (wanted[i] && !Overlaps(area, outside_)) {
            chosen[i] = true;
            ++count;
        } else {
            outside_.push_back(area);
        }
    }
    return count;
}

bool StaticLayer::standsFor(const std::vector<const DrawItem*>& order, const ItemPixels& pixelsOf) {
    if (heldItems_.empty() || held_.size() > order.size()) return false;
    std::size_t next = 0;
    for (std::size_t i = 0; i < held_.size(); ++i) {
        if (held_[i] && !(*order[i] == heldItems_[next++])) {
            waitLonger(i);
            return false;
        }
    }
    wanted_.assign(held_.begin(), held_.end());
    wanted_.resize(order.size(), false);
    if (choose(order, wanted_, pixelsOf, stillHeld_) == heldItems_.size()) return true;
    // Something moving early in the frame (a rising coin text) came over held items: they wait too.
    for (std::size_t i = 0; i < held_.size(); ++i) {
        if (held_[i] && !stillHeld_[i]) waitLonger(i);
    }
    return false;
}

void StaticLayer::waitLonger(std::size_t index) {
    wait_[index] = std::min(kLongestWait, std::max(kFramesBeforeGrowing, wait_[index] * 2));
}

void StaticLayer::copyTo(SDL_Renderer* renderer) const {
    const SDL_Rect screen{0, 0, kLogicalWidth, kLogicalHeight};
    SDL_RenderCopy(renderer, texture_.get(), nullptr, &screen);
}

void StaticLayer::repaint(SDL_Renderer* renderer, const std::vector<const DrawItem*>& order, Color background,
                          PixelSize pixels, float pixelScale, const PaintItem& paint) {
    framesLonger_ = 0;
    held_.clear();
    heldItems_.clear();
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
    held_ = chosen_;
    std::size_t end = 0;
    for (std::size_t i = 0; i < order.size(); ++i) {
        if (!held_[i]) continue;
        paint(*order[i]);
        heldItems_.push_back(*order[i]);
        end = i + 1;
    }
    // Only the items up to the last one held must be there in the frames after.
    held_.resize(end);
    SDL_SetRenderTarget(renderer, screen);
    background_ = background;
}

void StaticLayer::remember(const std::vector<const DrawItem*>& order) {
    // Assigned in place, so the pictures' names reuse the room they had.
    previous_.resize(order.size(), DrawItem{0, SpriteItem{}});
    for (std::size_t i = 0; i < order.size(); ++i) previous_[i] = *order[i];
}

}  // namespace convoy::platform::sdl
