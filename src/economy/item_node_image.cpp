/*
 * Loads the vehicle pictures, requiring one row for each level up to MaxItemLevel.
 */
#include "economy/item_node_image.h"

#include "economy/item_node_data.h"

namespace convoy {

ItemNodeImage ItemNodeImage::Load(const std::filesystem::path& file) {
    return ItemNodeImage(ReadNumberedPictures(file, "Level", 1, MaxItemLevel));
}

}  // namespace convoy
