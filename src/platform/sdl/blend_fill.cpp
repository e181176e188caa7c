#include "platform/sdl/blend_fill.h"

#include <cstdint>
#include <cstring>

namespace convoy::platform::sdl {
namespace {

// Two pixels at a time, each channel in its own 16 bits of a 64-bit word: red and blue in one word,
// alpha and green in the other.
constexpr std::uint64_t kLanes = 0x00FF00FF00FF00FFULL;

// SDL's own rounding, a product of two 0..255 values divided by 255 rounded down, for every lane at once:
// a product is at most 255 × 255, so no lane carries into the next, and (t + 1 + t / 256) / 256 is t / 255
// rounded down for every such t.
constexpr std::uint64_t DivideBy255(std::uint64_t products) {
    return ((products + 0x0001000100010001ULL + ((products >> 8) & kLanes)) >> 8) & kLanes;
}

constexpr std::uint64_t BothPixels(std::uint32_t lanes) {
    return static_cast<std::uint64_t>(lanes) << 32 | lanes;
}

}  // namespace

bool BlendFill(SDL_Surface* surface, const SDL_Rect& area, Color color) {
    const Uint32 format = surface->format->format;
    const bool withAlpha = format == SDL_PIXELFORMAT_ARGB8888;
    if (!withAlpha && format != SDL_PIXELFORMAT_RGB888) return false;
    SDL_Rect clipped;
    if (!SDL_IntersectRect(&area, &surface->clip_rect, &clipped)) return true;
    const std::uint64_t alpha = color.a;
    const std::uint64_t keep = 255 - alpha;
    // The colour premultiplied by its alpha, as SDL blends it; an XRGB pixel's top byte stays 0.
    const std::uint64_t redBlue =
        DivideBy255(BothPixels(static_cast<std::uint32_t>(color.r) << 16 | color.b) * alpha);
    const std::uint64_t alphaGreen =
        DivideBy255(BothPixels(static_cast<std::uint32_t>(withAlpha ? 255 : 0) << 16 | color.g) * alpha);
    const std::uint64_t keptAlpha = withAlpha ? kLanes : 0x000000FF000000FFULL;
    const auto blend = [&](std::uint64_t two) {
        const std::uint64_t rb = DivideBy255((two & kLanes) * keep) + redBlue;
        const std::uint64_t ag = (DivideBy255(((two >> 8) & kLanes) * keep) & keptAlpha) + alphaGreen;
        return rb | ag << 8;
    };
    SDL_LockSurface(surface);
    for (int y = clipped.y; y < clipped.y + clipped.h; ++y) {
        auto* row = static_cast<std::uint8_t*>(surface->pixels) +
                    static_cast<std::ptrdiff_t>(y) * surface->pitch +
                    static_cast<std::ptrdiff_t>(clipped.x) * 4;
        int x = 0;
        for (; x + 2 <= clipped.w; x += 2, row += 8) {
            std::uint64_t two = 0;
            std::memcpy(&two, row, sizeof two);
            two = blend(two);
            std::memcpy(row, &two, sizeof two);
        }
        if (x < clipped.w) {
            std::uint32_t one = 0;
            std::memcpy(&one, row, sizeof one);
            one = static_cast<std::uint32_t>(blend(one));
            std::memcpy(row, &one, sizeof one);
        }
    }
    SDL_UnlockSurface(surface);
    return true;
}

}  // namespace convoy::platform::sdl
