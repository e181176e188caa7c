/*
 * Answers prize questions from the game data: box levels are drawn for the highest unlocked level,
 * and icons are looked up by prize kind.
 */
#include "economy/application_manager.h"
#include "economy/game_data.h"
#include "economy/player_data.h"

namespace convoy {

int ApplicationManager::GetRandomItemReward() const {
    // Without loaded data a box still gets the fixed fallback level, so callers always have a
    // level to use.
    const GameData* data = GameData::InstanceAwake();
    return data != nullptr ? data->RandomReward.GetRandomItemLevel(PlayerData::LastLevelUnlocked)
                           : RandomReward::FallbackItemLevel;
}

int ApplicationManager::GetRandomItemTouchBox() const {
    const GameData* data = GameData::InstanceAwake();
    return data != nullptr ? data->RandomTouchBox.GetRandomItemLevel(PlayerData::LastLevelUnlocked)
                           : RandomReward::FallbackItemLevel;
}

const std::string* ApplicationManager::GetIconReward(RewardId id) const {
    const GameData* data = GameData::InstanceAwake();
    return data != nullptr ? data->RewardIcon.GetIcon(id) : nullptr;
}

}  // namespace convoy
