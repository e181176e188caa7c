/*
 * Picks the SDL renderer for a window. A driver named by hint is used as it comes; otherwise an
 * accelerated renderer is tried only if a graphics device is present, and kept only if its drawing
 * does not turn out to run on the processor. All other cases end in SDL's software renderer, with
 * SDL's own pick as the last resort.
 */
#include "platform/sdl/window_renderer_choice.h"

#include <array>
#include <string>

#include "platform/log.h"

namespace convoy::platform::sdl {
namespace {

constexpr unsigned kGlRendererName = 0x1F01;  // GL_RENDERER

// The GL renderer string of the context an OpenGL renderer of SDL made current; empty for other renderers.
std::string GlRendererName(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) != 0 || info.name == nullptr) return {};
    // The prefix also covers SDL's OpenGL ES drivers, such as "opengles2". The GL query below
    // needs a current context, hence the second test.
    if (std::string_view(info.name).rfind("opengl", 0) != 0 || SDL_GL_GetCurrentContext() == nullptr)
        return {};
    using GetString = const unsigned char* (*)(unsigned);
    // Looked up at run time through SDL, so this code needs no link to a GL library.
    auto* getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));  // NOLINT
    const unsigned char* name = getString != nullptr ? getString(kGlRendererName) : nullptr;
    return name != nullptr ? std::string(reinterpret_cast<const char*>(name)) : std::string();  // NOLINT
}

bool DrawsOnTheProcessor(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0) return true;
    // A renderer that is not OpenGL gives an empty string, which matches no rasteriser, so it
    // counts as accelerated unless SDL flags it as software.
    return IsProcessorRasteriser(GlRendererName(renderer));
}

}  // namespace

bool IsProcessorRasteriser(std::string_view glRenderer) {
    constexpr std::array<std::string_view, 4> kProcessorRasterisers{"llvmpipe", "softpipe",
                                                                    "Software Rasterizer", "SWR"};
    for (std::string_view name : kProcessorRasterisers) {
        // A substring search, because drivers add details around the name: "llvmpipe (LLVM ...)"
        // matches. The comparison is case-sensitive.
        if (glRenderer.find(name) != std::string_view::npos) return true;
    }
    return false;
}

bool HasGraphicsDevice(const std::filesystem::path& devices) {
    std::error_code error;
    if (std::filesystem::exists(devices / "nvidia0", error)) return true;
    // With the error code, a missing "dri" directory yields an empty range instead of an
    // exception, and the answer is false. An entry "renderD128" counts; "card0" alone does not.
    for (const auto& entry : std::filesystem::directory_iterator(devices / "dri", error)) {
        if (entry.path().filename().string().starts_with("renderD")) return true;
    }
    return false;
}

RendererPtr CreateWindowRenderer(SDL_Window* window) {
    const bool named = SDL_GetHint(SDL_HINT_RENDER_DRIVER) != nullptr;
    if (named || HasGraphicsDevice()) {
        // The scope matters: a rejected renderer is destroyed at the closing brace, before the
        // software one is created, as SDL allows one renderer per window.
        RendererPtr chosen(SDL_CreateRenderer(window, -1, 0));  // no vsync: the frame pacer keeps the beat
        // For a named driver even a failed creation is returned, so the caller may get null and no
        // other driver is tried.
        if (named || (chosen && !DrawsOnTheProcessor(chosen.get()))) return chosen;
    }
    // The window's own pixels, not a GL texture standing in for them: that would bring the GL drawing back.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    RendererPtr software(SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE));
    if (!software) {
        LogWarning(std::string("software window renderer unavailable: ") + SDL_GetError());
        // This may be null as well; the caller has to check.
        return RendererPtr(SDL_CreateRenderer(window, -1, 0));
    }
    LogDebug("window: drawn by the software renderer (OpenGL here runs on the processor)");
    return software;
}

}  // namespace convoy::platform::sdl
