#include <algorithm>

#include "board/game_manager.h"
#include "core/vector.h"
#include "economy/player_data.h"

namespace convoy {

namespace {

bool IsBusy(const NodeComponent& node) { return node.IsBusy(); }

}  // namespace

platform::Vector3 GameManager::GetPositionBusyItemNode() const {
    const CellIndex busy = grid_.FindNode(IsBusy);
    return busy == CellIndex{} ? Vector::Vector3Null : GetPositionWithIndex(busy.x, busy.y);
}

std::vector<platform::Vector3> GameManager::GetRandomFreeToUseItemNode() const {
    std::vector<const NodeComponent*> idle;
    grid_.ForEachNode([&idle](CellIndex, const NodeComponent& node) {
        if (!node.IsBusy()) idle.push_back(&node);
    });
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
    // A closed box opens with a tap.
    if (grid_.FindNode(IsBusy) != CellIndex{}) return true;
    std::vector<int> levels;
    const CellIndex pair = grid_.FindNode([&levels](const NodeComponent& node) {
        if (node.GetLevel() > MaxMergeLevel) return false;
        if (std::find(levels.begin(), levels.end(), node.GetLevel()) != levels.end()) return true;
        levels.push_back(node.GetLevel());
        return false;
    });
    return pair != CellIndex{};
}

bool GameManager::CanDelete() const {
    // Before the first lesson the house stays out of the way of the lesson's moves, but a board with no
    // move left would leave the player nothing to do at all.
    return PlayerData::IsTutorialCompleted(HowToPlayGame) || !HasMove();
}

void GameManager::ForceUnlockAllBoxes() {
    grid_.ForEachNode([](CellIndex, NodeComponent& node) {
        if (node.GetPoolId() == PoolEnums::PoolId::BaseItemBox) node.TouchBusy();
    });
}

}  // namespace convoy
