/*
 * Stores rasterised pictures as one file each, a fixed header followed by tightly packed 32-bit
 * pixels, and reads them back. Both load and store first turn the picture's path into a content
 * hash through contentOf, then into a file name through entryFile, so the two must agree on both
 * steps. HashBytes serves twice, for the picture's identity and for the checksum of the pixels.
 * Failures never reach the caller as errors: load answers null and store at most logs a warning.
 */
#include "platform/sdl/raster_disk_cache.h"

#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

#include "platform/log.h"

namespace convoy::platform::sdl {
namespace {

// Changes whenever the entry layout or the way pictures are rasterised changes.
constexpr std::array<char, 8> kMagic{'C', 'V', 'Y', 'R', 'A', 'S', 'T', '1'};

// Written and read as raw memory, so field order and sizes are the file layout, in the machine's
// own byte order. The reserved field brings the four 32-bit values to 16 bytes, so pixels sits at
// offset 32 without padding and the whole is 40 bytes.
struct Header {
    std::array<char, 8> magic{};
    std::uint64_t content = 0;
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::uint32_t format = 0;
    std::uint32_t reserved = 0;
    std::uint64_t pixels = 0;  // HashBytes of the pixel rows
};

std::size_t RowBytes(std::uint32_t width) { return static_cast<std::size_t>(width) * 4; }

struct FileClose {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using FilePtr = std::unique_ptr<std::FILE, FileClose>;

}  // namespace

std::uint64_t HashBytes(const void* bytes, std::size_t size) {
    // Four independent lanes of multiply-xor over 8-byte words, folded at the end.
    constexpr std::uint64_t kPrime = 0x9E3779B97F4A7C15ULL;
    std::array<std::uint64_t, 4> lanes{0x243F6A8885A308D3ULL, 0x13198A2E03707344ULL, 0xA4093822299F31D0ULL,
                                       0x082EFA98EC4E6C89ULL};
    const auto* at = static_cast<const unsigned char*>(bytes);
    std::size_t left = size;
    // Whole 32-byte blocks feed the lanes, one word each. For 70 bytes that is two rounds, with 6
    // bytes left for the bytewise loop below.
    while (left >= 32) {
        for (std::uint64_t& lane : lanes) {
            std::uint64_t word = 0;
            // Copied rather than cast, since the bytes need not be aligned for a 64-bit read.
            std::memcpy(&word, at, sizeof word);
            lane = (lane ^ word) * kPrime;
            lane ^= lane >> 29;
            at += sizeof word;
        }
        left -= 32;
    }
    // The size seeds the fold, so inputs of different lengths start from different values.
    std::uint64_t hash = size * kPrime;
    for (const std::uint64_t lane : lanes) hash = (hash ^ lane) * kPrime;
    for (; left > 0; --left, ++at) hash = (hash ^ *at) * kPrime;
    hash ^= hash >> 32;
    return hash;
}

RasterDiskCache::RasterDiskCache(std::filesystem::path directory) : directory_(std::move(directory)) {}

// Remembers the answer per path, failures included, so a picture edited during the run keeps its
// first hash until the next start.
std::uint64_t RasterDiskCache::contentOf(const std::string& pictureFile) {
    if (const auto found = contents_.find(pictureFile); found != contents_.end()) return found->second;
    std::ifstream in(pictureFile, std::ios::binary);
    const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // 0 is reserved for an unreadable or empty file; load and store both give up on it.
    const std::uint64_t content = in.bad() || bytes.empty() ? 0 : HashBytes(bytes.data(), bytes.size());
    contents_.emplace(pictureFile, content);
    return content;
}

// Content 0x1f at 64 by 32 gives "000000000000001f-64x32.raster". Two sizes of one picture are
// separate entries.
std::filesystem::path RasterDiskCache::entryFile(std::uint64_t content, PixelSize size) const {
    char name[64];
    std::snprintf(name, sizeof name, "%016llx-%dx%d.raster", static_cast<unsigned long long>(content),
                  size.width, size.height);
    return directory_ / name;
}

SurfacePtr RasterDiskCache::load(const std::string& pictureFile, PixelSize size) {
    const std::uint64_t content = contentOf(pictureFile);
    if (content == 0 || size.width <= 0 || size.height <= 0) return nullptr;
    const FilePtr in(std::fopen(entryFile(content, size).c_str(), "rb"));
    if (!in) return nullptr;
    Header header;
    // The header repeats what the name says, so a renamed or foreign file is refused. The format
    // is checked before it is used to create a surface.
    if (std::fread(&header, sizeof header, 1, in.get()) != 1 || header.magic != kMagic ||
        header.content != content || header.width != static_cast<std::uint32_t>(size.width) ||
        header.height != static_cast<std::uint32_t>(size.height) ||
        (header.format != SDL_PIXELFORMAT_RGBA32 && header.format != SDL_PIXELFORMAT_ARGB8888))
        return nullptr;
    SurfacePtr raster(SDL_CreateRGBSurfaceWithFormat(0, size.width, size.height, 32, header.format));
    // The pixels are read in one go, which is right only if the surface has no padding between
    // rows.
    if (!raster || static_cast<std::size_t>(raster->pitch) != RowBytes(header.width)) return nullptr;
    const std::size_t bytes = RowBytes(header.width) * header.height;
    // Anything after the pixels means the file is not what this run wrote.
    if (std::fread(raster->pixels, 1, bytes, in.get()) != bytes || std::fgetc(in.get()) != EOF)
        return nullptr;
    if (HashBytes(raster->pixels, bytes) != header.pixels) return nullptr;
    return raster;
}

void RasterDiskCache::store(const std::string& pictureFile, const SDL_Surface& raster) {
    const std::uint64_t content = contentOf(pictureFile);
    const auto format = raster.format->format;
    // Both formats take 4 bytes a pixel, which RowBytes relies on, and load accepts no others.
    if (content == 0 || (format != SDL_PIXELFORMAT_RGBA32 && format != SDL_PIXELFORMAT_ARGB8888)) return;
    const PixelSize size{raster.w, raster.h};
    const std::size_t rowBytes = RowBytes(static_cast<std::uint32_t>(raster.w));
    std::vector<unsigned char> pixels(rowBytes * static_cast<std::size_t>(raster.h));
    for (int y = 0; y < raster.h; ++y) {
        // Rows are copied one by one to drop any pitch padding; the checksum and the file cover
        // only real pixels.
        std::memcpy(
            pixels.data() + rowBytes * static_cast<std::size_t>(y),
            static_cast<const unsigned char*>(raster.pixels) + static_cast<std::ptrdiff_t>(y) * raster.pitch,
            rowBytes);
    }
    Header header;
    header.magic = kMagic;
    header.content = content;
    header.width = static_cast<std::uint32_t>(raster.w);
    header.height = static_cast<std::uint32_t>(raster.h);
    header.format = format;
    header.pixels = HashBytes(pixels.data(), pixels.size());

    const std::filesystem::path target = entryFile(content, size);
    std::filesystem::path scratch = target;
    // The process id keeps two runs storing the same picture from writing into one scratch file.
    scratch += ".part" + std::to_string(::getpid());
    std::error_code error;
    std::filesystem::create_directories(directory_, error);
    bool written = false;
    if (FilePtr out{std::fopen(scratch.c_str(), "wb")}) {
        written = std::fwrite(&header, sizeof header, 1, out.get()) == 1 &&
                  std::fwrite(pixels.data(), 1, pixels.size(), out.get()) == pixels.size();
        // Closed by hand because the deleter would swallow a failed flush; release keeps it from
        // closing twice. The close comes first in the condition so that it happens even after a
        // short write.
        written = std::fclose(out.release()) == 0 && written;
    }
    // On success this overwrites whatever create_directories left in error, so the check below
    // judges the rename alone.
    if (written) std::filesystem::rename(scratch, target, error);
    if (!written || error) {
        std::filesystem::remove(scratch, error);
        if (!warned_)
            LogWarning("picture cache not written in " + directory_.string() +
                       ": the pictures are drawn anew each start");
        warned_ = true;
    }
}

}  // namespace convoy::platform::sdl
