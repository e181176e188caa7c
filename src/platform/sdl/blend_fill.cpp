#include "platform/sdl/blend_fill.h"

#include <cstdint>
#include <cstring>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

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

#ifdef __SSE2__
// Four pixels at a time, each channel widened to 16 bits, with the same rounding as `DivideBy255`. `keep`
// and `added` hold, per channel of two pixels, what the pixel's channel is multiplied by and what is added.
// Answers how many pixels of the row it blended (a multiple of four).
int BlendFours(std::uint8_t* row, int width, __m128i keep, __m128i added) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i one = _mm_set1_epi16(1);
    const auto blendHalf = [&](__m128i channels) {
        const __m128i products = _mm_mullo_epi16(channels, keep);
        const __m128i divided =
            _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(products, one), _mm_srli_epi16(products, 8)), 8);
        return _mm_add_epi16(divided, added);
    };
    int x = 0;
    for (; x + 4 <= width; x += 4, row += 16) {
        const __m128i four = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row));
        const __m128i low = blendHalf(_mm_unpacklo_epi8(four, zero));
        const __m128i high = blendHalf(_mm_unpackhi_epi8(four, zero));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(row), _mm_packus_epi16(low, high));
    }
    return x;
}
#endif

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
#ifdef __SSE2__
    // Blue, green, red and alpha of two pixels, as they lie in memory.
    const auto lanes = [](std::uint64_t redBlueLanes, std::uint64_t alphaGreenLanes) {
        const auto lane = [](std::uint64_t word, int index) {
            return static_cast<short>((word >> (16 * index)) & 0xFFFF);
        };
        return _mm_setr_epi16(lane(redBlueLanes, 0), lane(alphaGreenLanes, 0), lane(redBlueLanes, 1),
                              lane(alphaGreenLanes, 1), lane(redBlueLanes, 2), lane(alphaGreenLanes, 2),
                              lane(redBlueLanes, 3), lane(alphaGreenLanes, 3));
    };
    const __m128i keepLanes =
        lanes(BothPixels(static_cast<std::uint32_t>(keep << 16 | keep)),
              BothPixels(static_cast<std::uint32_t>((withAlpha ? keep : 0) << 16 | keep)));
    const __m128i addedLanes = lanes(redBlue, alphaGreen);
#endif
    SDL_LockSurface(surface);
    for (int y = clipped.y; y < clipped.y + clipped.h; ++y) {
        auto* row = static_cast<std::uint8_t*>(surface->pixels) +
                    static_cast<std::ptrdiff_t>(y) * surface->pitch +
                    static_cast<std::ptrdiff_t>(clipped.x) * 4;
        int x = 0;
#ifdef __SSE2__
        x = BlendFours(row, clipped.w, keepLanes, addedLanes);
        row += static_cast<std::ptrdiff_t>(x) * 4;
#endif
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
