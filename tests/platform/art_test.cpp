#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "board/game_manager.h"
#include "economy/item_node_data.h"
#include "platform/render/picture_catalog.h"
#include "platform/sdl/sdl_handles.h"

namespace convoy::platform {
namespace {

using sdl::SurfacePtr;

std::string ReadText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void CollectIcons(const nlohmann::json& node, std::set<std::string>& names) {
    if (node.is_object()) {
        for (const auto& [key, value] : node.items()) {
            if (key == "Icon" && value.is_string()) names.insert(value.get<std::string>());
            CollectIcons(value, names);
        }
    } else if (node.is_array()) {
        for (const auto& item : node) CollectIcons(item, names);
    }
}

// Every picture a table names, wherever in the table it sits.
std::set<std::string> TableIcons(const std::filesystem::path& dataDirectory) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dataDirectory)) {
        if (entry.path().extension() != ".json") continue;
        CollectIcons(nlohmann::json::parse(ReadText(entry.path())), names);
    }
    return names;
}

std::set<std::string> ShippedPictures(const std::filesystem::path& artDirectory) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(artDirectory)) {
        const auto extension = entry.path().extension();
        if (extension == ".svg" || extension == ".png") names.insert(entry.path().stem().string());
    }
    return names;
}

bool HasVisiblePixel(SDL_Surface* surface) {
    const SurfacePtr rgba(SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba) return false;
    for (int y = 0; y < rgba->h; ++y) {
        const auto* row = static_cast<const Uint8*>(rgba->pixels) + static_cast<ptrdiff_t>(y) * rgba->pitch;
        for (int x = 0; x < rgba->w; ++x) {
            if (row[x * 4 + 3] != 0) return true;
        }
    }
    return false;
}

// The share of the picture's frame that its visible part spans along its longer side.
float VisibleSpan(SDL_Surface* surface) {
    const SurfacePtr rgba(SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba) return 0.0f;
    int left = rgba->w, right = -1, top = rgba->h, bottom = -1;
    for (int y = 0; y < rgba->h; ++y) {
        const auto* row = static_cast<const Uint8*>(rgba->pixels) + static_cast<ptrdiff_t>(y) * rgba->pitch;
        for (int x = 0; x < rgba->w; ++x) {
            if (row[x * 4 + 3] == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    if (right < 0) return 0.0f;
    const float wide = static_cast<float>(right - left + 1) / static_cast<float>(rgba->w);
    const float tall = static_cast<float>(bottom - top + 1) / static_cast<float>(rgba->h);
    return std::max(wide, tall);
}

class ShippedArt : public ::testing::Test {
  protected:
    PictureCatalog catalog_{PictureCatalog::DefaultDirectory()};
};

TEST_F(ShippedArt, EveryPictureATableNamesIsThere) {
    const auto names = TableIcons(catalog_.directory().parent_path());
    ASSERT_FALSE(names.empty()) << "no table names a picture: the tables were not found";
    for (const auto& name : names) {
        EXPECT_TRUE(catalog_.resolve(name))
            << "a table names \"" << name << "\" but data/art has no such picture";
    }
}

// The reader draws nothing for a broken file and silently skips what it does not know, so each picture is
// loaded for real and must show something.
TEST_F(ShippedArt, EveryPictureLoadsWithASizeAndSomethingToSee) {
    auto names = ShippedPictures(catalog_.directory());
    names.merge(TableIcons(catalog_.directory().parent_path()));
    for (const auto& name : names) {
        SCOPED_TRACE(name);
        const auto file = catalog_.resolve(name);
        if (!file) {
            ADD_FAILURE() << "no such picture";
            continue;
        }
        const SurfacePtr surface(IMG_Load(file->c_str()));
        if (!surface) {
            ADD_FAILURE() << "unreadable: " << IMG_GetError();
            continue;
        }
        EXPECT_GT(surface->w, 0);
        EXPECT_GT(surface->h, 0);
        EXPECT_TRUE(HasVisiblePixel(surface.get())) << "the picture is blank";
    }
}

TEST_F(ShippedArt, VectorPicturesUseOnlyWhatTheReaderDraws) {
    // Texts, filters, style classes and links to other files would vanish without a word.
    const char* const kUnsupported[] = {
        "<text", "<filter", "filter=", "class=", "href", "<use", "<image", "<style"};
    for (const auto& entry : std::filesystem::directory_iterator(catalog_.directory())) {
        if (entry.path().extension() != ".svg") continue;
        SCOPED_TRACE(entry.path().filename().string());
        const std::string text = ReadText(entry.path());
        for (const char* unsupported : kUnsupported) {
            EXPECT_EQ(text.find(unsupported), std::string::npos) << "uses " << unsupported;
        }
    }
}

// On the board a vehicle's picture is drawn at a share of its cell; whatever its level, the vehicle itself
// must fill most of the cell and still leave its corner to the level badge.
TEST_F(ShippedArt, EveryVehicleFillsMostOfItsCell) {
    for (int level = 1; level <= MaxItemLevel; ++level) {
        char name[24];  // room for any int, so the compiler sees no truncation
        std::snprintf(name, sizeof name, "vehicle_%02d", level);
        SCOPED_TRACE(name);
        const auto file = catalog_.resolve(name);
        ASSERT_TRUE(file);
        const SurfacePtr surface(IMG_Load(file->c_str()));
        ASSERT_TRUE(surface);
        const float filled = VisibleSpan(surface.get()) * GameManager::VehicleShare;
        EXPECT_GE(filled, 0.75f);
        EXPECT_LE(filled, 0.95f);
    }
}

}  // namespace
}  // namespace convoy::platform
