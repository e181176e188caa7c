/*
 * Stores small surfaces in the on-disk raster cache and loads them back, using a new cache object
 * on the same directory to act as a later run. The tests cover matching by picture and size,
 * entries whose bytes were altered, a directory that cannot be created, and the hash function. The
 * fixture supplies a temporary directory with one picture file and a separate folder for the
 * entries.
 */
#include "platform/sdl/raster_disk_cache.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "support/temp_dir.h"

namespace convoy::platform::sdl {
namespace {

using convoy::testing::ReadBytes;
using convoy::testing::TempDir;

// A small raster with every byte telling, so a damaged one cannot pass for it.
SurfacePtr Raster(int width, int height) {
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
    auto* bytes = static_cast<unsigned char*>(surface->pixels);
    // Since 7 and 256 share no factor, the pattern goes through all 256 byte values before it
    // repeats.
    for (int i = 0; i < surface->pitch * height; ++i) bytes[i] = static_cast<unsigned char>(i * 7 + 3);
    return surface;
}

bool SamePixels(const SDL_Surface& a, const SDL_Surface& b) {
    // Size and format are settled first, because memcmp reads as many bytes from b as a's pitch
    // and height give.
    return a.w == b.w && a.h == b.h && a.format->format == b.format->format &&
           std::memcmp(a.pixels, b.pixels,
                       static_cast<std::size_t>(a.pitch) * static_cast<std::size_t>(a.h)) == 0;
}

class RasterDiskCacheTest : public ::testing::Test {
  protected:
    // Must stay the first member: the two below are initialised from it, in order of declaration.
    TempDir dir_;
    std::string picture_ = dir_.write("cell.svg", "<svg>the cell</svg>").string();
    std::filesystem::path entries_ = dir_.path() / "rasters";

    // Call it only after a store, as iterating a folder that does not exist throws. A wrong count
    // is reported through EXPECT, and an empty path is returned when there is no entry.
    std::filesystem::path onlyEntry() const {
        std::vector<std::filesystem::path> found;
        for (const auto& entry : std::filesystem::directory_iterator(entries_)) found.push_back(entry.path());
        EXPECT_EQ(found.size(), 1u) << "one entry, no scratch file left";
        return found.empty() ? std::filesystem::path() : found.front();
    }
};

TEST_F(RasterDiskCacheTest, AKeptRasterComesBackForTheSameFileAndSize) {
    const SurfacePtr raster = Raster(12, 9);
    // This cache object is gone at the end of the statement, so the load that follows can only be
    // served from disk.
    RasterDiskCache(entries_).store(picture_, *raster);

    RasterDiskCache nextRun(entries_);
    const SurfacePtr loaded = nextRun.load(picture_, {12, 9});
    ASSERT_TRUE(loaded);
    EXPECT_TRUE(SamePixels(*loaded, *raster));
    EXPECT_FALSE(nextRun.load(picture_, {12, 10})) << "another size";
    EXPECT_TRUE(onlyEntry().filename().string().ends_with("-12x9.raster"));

    // Path and raster size stay the same here, so those two alone must not be enough for a match.
    dir_.write("cell.svg", "<svg>the cell, redrawn</svg>");
    EXPECT_FALSE(RasterDiskCache(entries_).load(picture_, {12, 9})) << "an edited picture is rasterised anew";
}

TEST_F(RasterDiskCacheTest, ADamagedEntryIsIgnoredAndWrittenAgain) {
    const SurfacePtr raster = Raster(16, 16);
    // Each function edits the file's bytes in place. XOR with 0x40 flips one bit, so that byte is
    // sure to change while the file keeps its length.
    const std::vector<std::pair<std::string, std::function<void(std::string&)>>> damages{
        {"cut short", [](std::string& bytes) { bytes.resize(bytes.size() / 2); }},
        {"only part of its header", [](std::string& bytes) { bytes.resize(10); }},
        {"empty", [](std::string& bytes) { bytes.clear(); }},
        {"a pixel changed", [](std::string& bytes) { bytes[bytes.size() - 5] ^= 0x40; }},
        {"written by another version", [](std::string& bytes) { bytes[7] = '0'; }},
        {"something after its pixels", [](std::string& bytes) { bytes += "junk"; }},
    };
    for (const auto& [name, damage] : damages) {
        SCOPED_TRACE(name);
        RasterDiskCache(entries_).store(picture_, *raster);
        const std::filesystem::path entry = onlyEntry();
        std::string bytes = ReadBytes(entry);
        damage(bytes);
        // The temporary stream is closed at the end of the statement, so the damage is on disk
        // before the next load. Truncating first makes a shortened entry really shorter.
        std::ofstream(entry, std::ios::binary | std::ios::trunc) << bytes;

        RasterDiskCache nextRun(entries_);
        EXPECT_FALSE(nextRun.load(picture_, {16, 16}));
        // A file of the right name is already there, and storing has to replace it and not take it
        // for a good entry.
        nextRun.store(picture_, *raster);
        const SurfacePtr again = RasterDiskCache(entries_).load(picture_, {16, 16});
        ASSERT_TRUE(again);
        EXPECT_TRUE(SamePixels(*again, *raster));
    }
}

TEST_F(RasterDiskCacheTest, AnUnwritableDirectoryOnlyCostsTheRasterising) {
    // A plain file stands where a parent directory is needed, so the folder cannot be created
    // whatever the user's permissions.
    const std::filesystem::path blocked = dir_.write("not-a-directory", "x");
    RasterDiskCache cache(blocked / "rasters");
    cache.store(picture_, *Raster(4, 4));
    EXPECT_FALSE(cache.load(picture_, {4, 4}));
}

TEST(HashBytes, EveryByteAndTheLengthCount) {
    std::vector<unsigned char> bytes(101, 0);
    const std::uint64_t zeros = HashBytes(bytes.data(), bytes.size());
    // All bytes are zero, so the two inputs differ in length alone.
    EXPECT_NE(HashBytes(bytes.data(), 100), zeros);
    // Covers the first and last byte and two between them. Each is set back to 0, so every hash
    // differs from `zeros` by one byte only.
    for (const std::size_t at : {std::size_t{0}, std::size_t{31}, std::size_t{64}, std::size_t{100}}) {
        bytes[at] = 1;
        EXPECT_NE(HashBytes(bytes.data(), bytes.size()), zeros) << "byte " << at;
        bytes[at] = 0;
    }
}

}  // namespace
}  // namespace convoy::platform::sdl
