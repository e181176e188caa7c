#pragma once

#include <filesystem>
#include <utility>
#include <vector>

namespace convoy {

// The comparative bars (each filled 0..1) of every vehicle level, for the shop and the new-vehicle panel.
class ItemShopDetail {
  public:
    struct ItemShopProperty {
        int Level = 0;
        float Speed = 0.0F;
        float Earning = 0.0F;
        float Damage = 0.0F;
    };

    static constexpr const char* FileName = "item_bars.json";

    ItemShopDetail() = default;
    explicit ItemShopDetail(std::vector<ItemShopProperty> rows) : rows_(std::move(rows)) {}

    // Levels 1..30 in order, each bar within 0..1.
    static ItemShopDetail Load(const std::filesystem::path& file);

    // The row of that level; when none matches, the last row if its level is below the one asked for,
    // otherwise the first row (none when empty).
    const ItemShopProperty* GetItem(int level) const;
    const std::vector<ItemShopProperty>& Rows() const { return rows_; }

  private:
    std::vector<ItemShopProperty> rows_;
};

}  // namespace convoy
