#include "core/application_manager.h"
#include "economy/player_data.h"
#include "economy/random_reward.h"
#include "economy/reward_icon.h"
#include "platform/log.h"

namespace convoy {
namespace {

int DrawItemLevel(const RandomReward* table, std::string_view name) {
    if (table == nullptr) {
        platform::LogWarning(std::string(name) + " not loaded: the box holds level " +
                             std::to_string(RandomReward::FallbackItemLevel));
        return RandomReward::FallbackItemLevel;
    }
    return table->GetRandomItemLevel(PlayerData::LastLevelUnlocked);
}

}  // namespace

int ApplicationManager::GetRandomItemReward() const {
    return DrawItemLevel(outlets_.randomReward, "prize box table");
}

int ApplicationManager::GetRandomItemTouchBox() const {
    return DrawItemLevel(outlets_.randomTouchBox, "free box table");
}

const std::string* ApplicationManager::GetIconReward(RewardId id) const {
    return outlets_.rewardIcon != nullptr ? outlets_.rewardIcon->GetIcon(id) : nullptr;
}

}  // namespace convoy
