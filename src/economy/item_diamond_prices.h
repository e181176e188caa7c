#pragma once

#include <cstdint>
#include <filesystem>
#include <utility>
#include <vector>

namespace convoy {

// What a vehicle level costs in diamonds while it is one of the two highest levels the player reached.
class ItemDiamondPrices {
  public:
    struct ItemDiamondPrice {
        std::int32_t Level = 0;
        std::int32_t Price = 0;
    };

    static constexpr const char* FileName = "diamond_prices.json";
    // The price of a level the table does not list: that level cannot be bought with diamonds.
    static constexpr std::int32_t NoPrice = -1;

    ItemDiamondPrices() = default;
    explicit ItemDiamondPrices(std::vector<ItemDiamondPrice> rows) : rows_(std::move(rows)) {}

    // Levels within 1..30, each once, prices of at least one diamond. A level left out is logged as a
    // warning naming the file and the level: the game runs, but that level's diamond offer stays closed.
    static ItemDiamondPrices Load(const std::filesystem::path& file);

    // The price of that level, NoPrice when there is none.
    std::int32_t GetPrice(int level) const;

  private:
    std::vector<ItemDiamondPrice> rows_;
};

}  // namespace convoy
