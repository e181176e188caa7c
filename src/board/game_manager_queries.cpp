#include "board/game_manager.h"
#include "core/vector.h"

namespace convoy {

platform::Vector3 GameManager::GetPositionBusyItemNode() const {
    for (int x = 0; x < Column; ++x) {
        for (int y = 0; y < _Row; ++y) {
            const NodeComponent* node = _ItemNode[x][y];
            if (node != nullptr && node->IsBusy()) return GetPositionWithIndex(x, y);
        }
    }
    return Vector::Vector3Null;
}

std::vector<platform::Vector3> GameManager::GetRandomFreeToUseItemNode() const {
    std::vector<const NodeComponent*> idle;
    for (int x = 0; x < Column; ++x) {
        for (int y = 0; y < _Row; ++y) {
            const NodeComponent* node = _ItemNode[x][y];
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

void GameManager::ForceUnlockAllBoxes() {
    for (int x = 0; x < Column; ++x) {
        for (int y = 0; y < _Row; ++y) {
            NodeComponent* node = _ItemNode[x][y];
            if (node != nullptr && node->GetPoolId() == PoolEnums::PoolId::BaseItemBox) node->TouchBusy();
        }
    }
}

}  // namespace convoy
