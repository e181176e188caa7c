#pragma once

#include <filesystem>
#include <utility>
#include <vector>

#include "economy/item_node_data.h"

namespace convoy {

// The vehicle table.
class ItemNodeGroupData {
  public:
    static constexpr const char* FileName = "vehicles.json";

    ItemNodeGroupData() = default;
    explicit ItemNodeGroupData(std::vector<ItemNodeData> records) : records_(std::move(records)) {}

    // Levels 1..30 in order, each once, with positive cycle times, profits and prices, coefficients of at
    // least 1 and each level in its own pool; anything else throws DataTableError naming file and field.
    static ItemNodeGroupData Load(const std::filesystem::path& file);

    // The first record of that level; the first record of the table when none has it (none when empty).
    const ItemNodeData* GetDataItemWithLevel(int level) const;
    const std::vector<ItemNodeData>& Records() const { return records_; }

  private:
    std::vector<ItemNodeData> records_;
};

}  // namespace convoy
