#include "platform/sdl/blend_fill.h"

#include <gtest/gtest.h>

#include <cstring>

#include "platform/sdl/sdl_handles.h"

namespace convoy::platform::sdl {
namespace {

// A surface whose every channel of every pixel differs, so any rounding apart from SDL's shows.
SurfacePtr Patterned(Uint32 format) {
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, 64, 48, 32, format));
    auto* bytes = static_cast<unsigned char*>(surface->pixels);
    for (int i = 0; i < surface->pitch * surface->h; ++i)
        bytes[i] = static_cast<unsigned char>(i * 37 + i / 7);
    return surface;
}

TEST(BlendFill, BlendsAsSdlsSoftwareRendererDoes) {
    struct Case {
        SDL_Rect area;
        Color color;
    };
    const Case cases[] = {
        {{4, 3, 30, 20}, {0, 0, 0, 225}},         // the HUD's dark bar
        {{0, 0, 64, 48}, {250, 200, 40, 110}},    // the whole surface
        {{50, 40, 30, 30}, {10, 120, 250, 1}},    // over the edge, nearly clear
        {{-5, -5, 12, 9}, {255, 255, 255, 254}},  // over the corner, nearly opaque
        {{3, 5, 33, 7}, {90, 0, 180, 128}},       // a run of fours and one pixel over
        {{1, 1, 3, 2}, {200, 30, 60, 77}},        // narrower than four
    };
    for (const Uint32 format : {SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_RGB888}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(SDL_GetPixelFormatName(format));
            SCOPED_TRACE(testing::Message() << c.area.x << "," << c.area.y << " alpha " << int(c.color.a));
            const SurfacePtr bySdl = Patterned(format);
            const RendererPtr renderer(SDL_CreateSoftwareRenderer(bySdl.get()));
            SDL_SetRenderDrawBlendMode(renderer.get(), SDL_BLENDMODE_BLEND);
            SDL_SetRenderDrawColor(renderer.get(), c.color.r, c.color.g, c.color.b, c.color.a);
            SDL_RenderFillRect(renderer.get(), &c.area);
            SDL_RenderFlush(renderer.get());

            const SurfacePtr ours = Patterned(format);
            ASSERT_TRUE(BlendFill(ours.get(), c.area, c.color));
            EXPECT_EQ(
                std::memcmp(ours->pixels, bySdl->pixels, static_cast<std::size_t>(ours->pitch * ours->h)), 0);
        }
    }
}

TEST(BlendFill, LeavesOtherFormatsToSdl) {
    const SurfacePtr abgr = Patterned(SDL_PIXELFORMAT_ABGR8888);
    EXPECT_FALSE(BlendFill(abgr.get(), {0, 0, 8, 8}, {0, 0, 0, 100}));
}

}  // namespace
}  // namespace convoy::platform::sdl
