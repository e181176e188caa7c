/*
 * Builds the prize picture list, matching each row's Id against the prize kinds' key texts.
 */
#include "economy/reward_icon.h"

namespace convoy {

RewardIcon RewardIcon::Load(const std::filesystem::path& file) {
    return RewardIcon(ReadNamedPictures<RewardId>(file, "Id", RewardEnums::RewardString));
}

}  // namespace convoy
