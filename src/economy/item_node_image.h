#pragma once

#include <filesystem>

#include "economy/picture_list.h"

namespace convoy {

// Vehicle pictures by level (rows of Level and Icon).
class ItemNodeImage : public PictureList<int> {
  public:
    static constexpr const char* FileName = "vehicle_images.json";

    using PictureList::PictureList;

    // Levels 1..30 in order, each with a picture.
    static ItemNodeImage Load(const std::filesystem::path& file);
};

}  // namespace convoy
