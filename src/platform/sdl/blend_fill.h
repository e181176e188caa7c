#pragma once

#include <SDL2/SDL.h>

#include "platform/render/geometry.h"

namespace convoy::platform::sdl {

// Blends a translucent `color` over `area` (output pixels; clipped to the surface) exactly as SDL's
// software renderer blends a filled rectangle, but a whole row at a time, several times faster: a
// translucent bar across the screen is blended every frame. False, with nothing drawn, for a surface
// format other than 32-bit XRGB or ARGB.
bool BlendFill(SDL_Surface* surface, const SDL_Rect& area, Color color);

}  // namespace convoy::platform::sdl
