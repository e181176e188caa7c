#pragma once

#include <SDL2/SDL.h>

#include <filesystem>
#include <string_view>

#include "platform/sdl/sdl_handles.h"

namespace convoy::platform::sdl {

// The renderer a window draws with: the accelerated one where a graphics card does the drawing. Where
// OpenGL itself is drawn by the processor (llvmpipe and its kin: a machine without a GPU, a virtual
// display), SDL's software renderer drawing straight into the window's pixels costs a fraction of the
// processor time and memory, so that one is taken instead. A renderer asked for by name through
// SDL_RENDER_DRIVER is taken as SDL gives it.
RendererPtr CreateWindowRenderer(SDL_Window* window);

// Whether an OpenGL renderer string names a rasteriser that runs on the processor.
bool IsProcessorRasteriser(std::string_view glRenderer);

// Whether the machine shows a graphics device OpenGL could draw on (a DRM render node, an NVIDIA device)
// under `devices` (/dev). Without one OpenGL can only run on the processor, so the window goes straight to
// the software renderer instead of loading the whole OpenGL stack to find that out.
bool HasGraphicsDevice(const std::filesystem::path& devices = "/dev");

}  // namespace convoy::platform::sdl
