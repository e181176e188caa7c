#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "core/reward_enums.h"
#include "platform/random.h"

namespace convoy {

// The lucky wheel's sectors in order round the wheel, each a prize kind with its amount and draw weight.
class WheelLuckyData {
  public:
    struct WheelLuckyProperty {
        RewardId Id = RewardId::X5RewardCoins;
        std::int32_t Quantity = 0;  // seconds of boost or speed-up, diamonds, boxes, or seconds of income
        std::int32_t Percent = 0;   // draw weight, >= 0
        std::string Icon;
    };

    static constexpr const char* FileName = "wheel.json";

    WheelLuckyData() = default;
    // The rows must satisfy what Load checks.
    explicit WheelLuckyData(std::vector<WheelLuckyProperty> sectors)
        : _WheelLuckyProperties(std::move(sectors)) {}

    // One prize kind per sector (a second sector of a kind could never be the one the wheel stops on),
    // weights >= 0 and not all 0, their sum within an int.
    static WheelLuckyData Load(const std::filesystem::path& file);

    // A uniform integer a from [0, sum of weights) picks the first sector whose running weight exceeds a,
    // so each sector is drawn in proportion to its weight and a sector of weight 0 never is.
    RewardId GetRandomReward() const;
    // The first sector of that kind: its place (0 when none) and its amount (0 when none).
    int IndexOf(RewardId id) const;
    int QuantityOf(RewardId id) const;

    int Size() const { return static_cast<int>(_WheelLuckyProperties.size()); }
    const std::vector<WheelLuckyProperty>& Sectors() const { return _WheelLuckyProperties; }

  private:
    // NOLINTNEXTLINE(bugprone-reserved-identifier): the table's own field name
    std::vector<WheelLuckyProperty> _WheelLuckyProperties;
};

// The weighted draw the wheel and the balloon share: the index of the first weight whose running sum
// exceeds a uniform draw from [0, sum) of `dice`; 0 when every weight is 0.
int DrawWeighted(const std::vector<std::int32_t>& weights, platform::Random& dice);

}  // namespace convoy
