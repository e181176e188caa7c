/*
 * Loads the badge number pictures, requiring one row for each Id up to MaxItemLevel.
 */
#include "economy/number_icon.h"

#include "economy/item_node_data.h"

namespace convoy {

NumberIcon NumberIcon::Load(const std::filesystem::path& file) {
    return NumberIcon(ReadNumberedPictures(file, "Id", 1, MaxItemLevel));
}

}  // namespace convoy
