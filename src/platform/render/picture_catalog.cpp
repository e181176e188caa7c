/*
 * Turns a picture name into the path of an existing file under one art directory, trying each
 * extension in turn and returning nothing for a refused or unmatched name.
 */
#include "platform/render/picture_catalog.h"

#include <array>
#include <cstdlib>
#include <string>
#include <system_error>

namespace convoy::platform {

PictureCatalog::PictureCatalog(std::filesystem::path artDirectory) : directory_(std::move(artDirectory)) {}

std::filesystem::path PictureCatalog::DefaultDirectory() {
    if (const char* dataDir = std::getenv("CONVOY_DATA_DIR"); dataDir && *dataDir) {
        return std::filesystem::path(dataDir) / "art";
    }
    return std::filesystem::path(CONVOY_DATA_DIR) / "art";
}

std::optional<std::filesystem::path> PictureCatalog::resolve(std::string_view name) const {
    if (name.empty()) return std::nullopt;
    const std::filesystem::path relative(name);
    // Joining an absolute path would discard directory_ altogether.
    if (relative.is_absolute()) return std::nullopt;
    for (const auto& part : relative) {
        if (part == "..") return std::nullopt;
    }
    static constexpr std::array<std::string_view, 2> kExtensions{".svg", ".png"};
    for (const auto extension : kExtensions) {
        std::filesystem::path candidate = directory_ / relative;
        // Appends to the whole name rather than replacing a suffix, so "a.b" becomes "a.b.svg".
        candidate += extension;
        // With an error code the check answers false instead of throwing.
        std::error_code error;
        if (std::filesystem::is_regular_file(candidate, error)) return candidate;
    }
    return std::nullopt;
}

}  // namespace convoy::platform
