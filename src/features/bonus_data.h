#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/random.h"

namespace convoy {

struct BonusEnums {
    // The balloon's prize kinds. Only diamonds and the two cash kinds pay anything.
    enum class BonusId : std::int32_t {
        None = 0,
        X5RewardCoins = 1,
        RandomBox = 2,
        FreeDiamonds = 3,
        FreeCash = 4,
        X5Cash = 5
    };
    // The key text of each value, in value order; the table names prizes by these.
    static constexpr std::array<std::string_view, 6> BonusString{"None",         "X5RewardCoins", "RandomBox",
                                                                 "FreeDiamonds", "FreeCash",      "X5Cash"};
    static constexpr bool Pays(BonusId id) {
        return id == BonusId::FreeDiamonds || id == BonusId::FreeCash || id == BonusId::X5Cash;
    }
};
using BonusId = BonusEnums::BonusId;

// The balloon's prizes with their amounts and draw weights.
class BonusData {
  public:
    struct BonusProperty {
        BonusEnums::BonusId BonusId = BonusEnums::BonusId::None;
        std::int32_t quantity = 0;  // diamonds, or seconds of the earning rate for cash prizes
        std::string Icon;
        std::int32_t Percents = 0;  // draw weight, >= 0
    };

    static constexpr const char* FileName = "bonus.json";

    BonusData() = default;
    explicit BonusData(std::vector<BonusProperty> rows) : _BonusProperties(std::move(rows)) {}

    // Only kinds that pay, weights >= 0 and not all 0, their sum within an int; quantities >= 1.
    static BonusData Load(const std::filesystem::path& file);

    // A prize drawn from `dice` in proportion to its weight; None for an empty table.
    BonusId GetRandomBonus(platform::Random& dice) const;
    // The amount of the first record of that kind, or of a record drawn from `dice` when there is none.
    int GetQuantity(BonusId id, platform::Random& dice) const;
    // The picture of the first record of that kind; none otherwise.
    const std::string* GetIcon(BonusId id) const;

  private:
    // NOLINTNEXTLINE(bugprone-reserved-identifier): the table's own field name
    std::vector<BonusProperty> _BonusProperties;
};

}  // namespace convoy
