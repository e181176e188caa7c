#pragma once

#include <SDL2/SDL.h>

#include <filesystem>
#include <string>

namespace convoy::platform::sdl {

// Writes the surface as a PNG file; on failure answers why, else an empty string. Screenshots are written
// for people and tests to look at, not to ship: where libpng is at hand the pixels are deflated at its
// quickest level, several times faster than SDL_image's default for a bigger file.
std::string WritePngFile(SDL_Surface* surface, const std::filesystem::path& file);

}  // namespace convoy::platform::sdl
