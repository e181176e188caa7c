#include "core/application_manager.h"
#include "economy/game_data.h"
#include "economy/player_data.h"
#include "economy/reward_icon.h"

namespace convoy {
namespace {

// The table the host handed over, else the scene's catalogue; the fallback level when neither has it.
int DrawItemLevel(const RandomReward* given, RandomReward Catalogue::*table) {
    if (given == nullptr) {
        if (const GameData* data = GameData::InstanceAwake()) given = &(data->*table);
    }
    return given != nullptr ? given->GetRandomItemLevel(PlayerData::LastLevelUnlocked)
                            : RandomReward::FallbackItemLevel;
}

}  // namespace

int ApplicationManager::GetRandomItemReward() const {
    return DrawItemLevel(outlets_.randomReward, &Catalogue::RandomReward);
}

int ApplicationManager::GetRandomItemTouchBox() const {
    return DrawItemLevel(outlets_.randomTouchBox, &Catalogue::RandomTouchBox);
}

const std::string* ApplicationManager::GetIconReward(RewardId id) const {
    return outlets_.rewardIcon != nullptr ? outlets_.rewardIcon->GetIcon(id) : nullptr;
}

}  // namespace convoy
