#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace convoy::platform {

// Finds the image file behind a picture name: "cell" is data/art/cell.svg, or cell.png when there is no SVG.
// Names may hold subfolders ("vehicles/truck_03"); names that climb out of the folder are refused.
class PictureCatalog {
  public:
    explicit PictureCatalog(std::filesystem::path artDirectory);

    // The folder the game ships its pictures in: $CONVOY_DATA_DIR/art, else the source tree's data/art.
    static std::filesystem::path DefaultDirectory();

    std::optional<std::filesystem::path> resolve(std::string_view name) const;
    const std::filesystem::path& directory() const { return directory_; }

  private:
    std::filesystem::path directory_;
};

}  // namespace convoy::platform
