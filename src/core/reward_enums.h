#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace convoy {

struct RewardEnums {
    // The prize kinds of the wheel, the quests and the bonus rewards.
    enum class RewardId : std::int32_t { X5RewardCoins = 0, Diamonds = 1, SpeedUp = 2, Box = 3, Cash = 4 };

    // The key text of each value, in value order; tables name prizes by these.
    static constexpr std::array<std::string_view, 5> RewardString{"X5RewardCoins", "Diamonds", "SpeedUp",
                                                                  "Box", "Cash"};
};

using RewardId = RewardEnums::RewardId;

}  // namespace convoy
