#pragma once

#include <filesystem>

#include "core/reward_enums.h"
#include "economy/picture_list.h"

namespace convoy {

// Prize pictures of the quest panel and the wheel (rows of Id and Icon).
class RewardIcon : public PictureList<RewardId> {
  public:
    static constexpr const char* FileName = "reward_icons.json";

    using PictureList::PictureList;

    // Every prize kind exactly once, named by its key text ("SpeedUp").
    static RewardIcon Load(const std::filesystem::path& file);
};

}  // namespace convoy
