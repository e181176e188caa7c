#pragma once

#include <filesystem>

#include "economy/picture_list.h"

namespace convoy {

// The number pictures of the cells' level badges (rows of Id and Icon).
class NumberIcon : public PictureList<int> {
  public:
    static constexpr const char* FileName = "number_icons.json";

    using PictureList::PictureList;

    // Ids 1..30 in order, one per vehicle level a badge can show.
    static NumberIcon Load(const std::filesystem::path& file);
};

}  // namespace convoy
