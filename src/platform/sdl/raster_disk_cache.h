#pragma once

#include <SDL2/SDL.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <unordered_map>

#include "platform/sdl/picture_cache.h"
#include "platform/sdl/sdl_handles.h"

namespace convoy::platform::sdl {

// Rasterised pictures kept on disk from one run to the next, so a start copies pixels instead of drawing
// every vector picture again. An entry is keyed by the picture file's content and the pixel size, so an
// edited picture is rasterised anew; it is checked whole (its header, its length and a checksum of its
// pixels) before use, and one that fails the check (cut short, damaged, of another version) is ignored and
// written again. Entries are written to a scratch name and renamed, so a run stopped mid-write leaves no
// half file behind the real name. A cache that cannot be written is only slower.
class RasterDiskCache {
  public:
    explicit RasterDiskCache(std::filesystem::path directory);

    // The raster kept for the picture file at that size; null when there is none that passes the check.
    SurfacePtr load(const std::string& pictureFile, PixelSize size);
    // Keeps the raster of the picture file at its size.
    void store(const std::string& pictureFile, const SDL_Surface& raster);

    const std::filesystem::path& directory() const { return directory_; }

  private:
    // Hash of the picture file's bytes (read once a run); 0 when it cannot be read.
    std::uint64_t contentOf(const std::string& pictureFile);
    std::filesystem::path entryFile(std::uint64_t content, PixelSize size) const;

    std::filesystem::path directory_;
    std::unordered_map<std::string, std::uint64_t> contents_;
    bool warned_ = false;
};

// A 64-bit hash of `size` bytes, quick enough to check megabytes of pixels at every start.
std::uint64_t HashBytes(const void* bytes, std::size_t size);

}  // namespace convoy::platform::sdl
