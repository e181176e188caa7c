/*
 * Saves a surface as a PNG, through libpng itself when CONVOY_LIBPNG is defined and through
 * SDL_image otherwise. On the libpng path WritePngFile converts the pixels, opens the file and
 * hands both to WriteRgba, which turns libpng's error jumps into false and a message. WritePngFile
 * keeps ownership of the open file, so it is closed whether the writing worked or not.
 */
#include "platform/sdl/png_file.h"

#include "platform/sdl/sdl_handles.h"

#ifdef CONVOY_LIBPNG
#include <png.h>

#include <cstdio>
#else
#include <SDL2/SDL_image.h>
#endif

namespace convoy::platform::sdl {
namespace {

#ifdef CONVOY_LIBPNG
// Plain C for libpng's error jump: nothing in this frame has a destructor to skip.
bool WriteRgba(const SDL_Surface* rgba, std::FILE* out, char* error, std::size_t errorSize) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png != nullptr ? png_create_info_struct(png) : nullptr;
    // A null info stands for either step failing; the destroy call copes with a null png.
    if (info == nullptr) {
        std::snprintf(error, errorSize, "libpng could not start");
        png_destroy_write_struct(&png, nullptr);
        return false;
    }
    // libpng jumps back here on any later error, so png and info must already hold their final
    // values.
    if (setjmp(png_jmpbuf(png))) {
        std::snprintf(error, errorSize, "libpng failed while writing");
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_init_io(png, out);
    png_set_compression_level(png, 1);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_set_IHDR(png, info, static_cast<png_uint_32>(rgba->w), static_cast<png_uint_32>(rgba->h), 8,
                 PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < rgba->h; ++y)
        png_write_row(
            png, static_cast<png_const_bytep>(rgba->pixels) + static_cast<std::ptrdiff_t>(y) * rgba->pitch);
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}
#endif

}  // namespace

std::string WritePngFile(SDL_Surface* surface, const std::filesystem::path& file) {
#ifdef CONVOY_LIBPNG
    // RGBA32 means R, G, B, A in memory order on any machine, as 8-bit RGB_ALPHA rows need.
    const SurfacePtr rgba(SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba) return SDL_GetError();
    std::FILE* out = std::fopen(file.c_str(), "wb");
    if (out == nullptr) return "cannot open the file";
    char error[128] = "";
    const bool written = WriteRgba(rgba.get(), out, error, sizeof error);
    // Buffered bytes may reach the disk only now, so a full disk can show up as a failed close.
    const bool closed = std::fclose(out) == 0;
    if (!written) return error;
    if (!closed) return "cannot finish the file";
    return {};
#else
    return IMG_SavePNG(surface, file.c_str()) == 0 ? std::string() : std::string(IMG_GetError());
#endif
}

}  // namespace convoy::platform::sdl
