#pragma once

#include <cstdint>

#include "economy/picture_list.h"

namespace convoy {

struct BoxEnums {
    enum class BoxId : std::int32_t { RandomBox = 0, RewardBox = 1, ShopBox = 2 };
};

// The box pictures by kind.
using BoxData = PictureList<BoxEnums::BoxId>;

// The pictures the game ships for its boxes.
inline BoxData ShippedBoxData() {
    using enum BoxEnums::BoxId;
    return BoxData({{RandomBox, "box_random"}, {RewardBox, "box_reward"}, {ShopBox, "box_shop"}});
}

}  // namespace convoy
