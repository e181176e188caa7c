#include <algorithm>

#include "board/game_manager.h"
#include "core/vector.h"
#include "economy/player_data.h"

namespace convoy {

platform::Vector3 GameManager::GetPositionBusyItemNode() const {
    for (int x = 0; x < column_; ++x) {
        for (int y = 0; y < row_; ++y) {
            const NodeComponent* node = itemNode_[x][y];
            if (node != nullptr && node->IsBusy()) return GetPositionWithIndex(x, y);
        }
    }
    return Vector::Vector3Null;
}

std::vector<platform::Vector3> GameManager::GetRandomFreeToUseItemNode() const {
    std::vector<const NodeComponent*> idle;
    for (int x = 0; x < column_; ++x) {
        for (int y = 0; y < row_; ++y) {
            const NodeComponent* node = itemNode_[x][y];
            if (node != nullptr && !node->IsBusy()) idle.push_back(node);
        }
    }
    for (const NodeComponent* first : idle) {
        for (const NodeComponent* second : idle) {
            if (first->GetLevel() == second->GetLevel() && first->GetId() != second->GetId())
                return {first->GetPosition(), second->GetPosition()};
        }
    }
    return {};
}

bool GameManager::HasMove() const {
    if (IsFreeIndexGrid()) return true;
    std::vector<int> levels;
    for (int x = 0; x < column_; ++x) {
        for (int y = 0; y < row_; ++y) {
            const NodeComponent* node = itemNode_[x][y];
            if (node == nullptr) continue;
            // A closed box opens with a tap.
            if (node->IsBusy()) return true;
            if (node->GetLevel() > MaxMergeLevel) continue;
            if (std::find(levels.begin(), levels.end(), node->GetLevel()) != levels.end()) return true;
            levels.push_back(node->GetLevel());
        }
    }
    return false;
}

bool GameManager::CanDelete() const {
    // Before the first lesson the house stays out of the way of the lesson's moves, but a board with no
    // move left would leave the player nothing to do at all.
    return PlayerData::IsTutorialCompleted(HowToPlayGame) || !HasMove();
}

void GameManager::ForceUnlockAllBoxes() {
    for (int x = 0; x < column_; ++x) {
        for (int y = 0; y < row_; ++y) {
            NodeComponent* node = itemNode_[x][y];
            if (node != nullptr && node->GetPoolId() == PoolEnums::PoolId::BaseItemBox) node->TouchBusy();
        }
    }
}

}  // namespace convoy
