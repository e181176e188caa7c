/*
 * Holds what the nodes of the board share: Init binds a record and hands out a fresh identity, and
 * level, experience and pool are then read through that record. Position lives in the transform,
 * while column and row are plain numbers stored beside it, so SetPosition changes neither of them.
 */
#include "board/node_component.h"

#include "core/pool_extension.h"
#include "economy/player_data.h"

namespace convoy {
namespace {

// Identities only need to differ within one run; they are never stored.
int NextNodeId() {
    static int next = 0;
    // Counted up before it is returned, so the first node gets 1 and none matches the -1 held
    // before Init.
    return ++next;
}

}  // namespace

NodeComponent* NodeComponent::Init(const ItemNodeData* item_node_data) {
    itemNodeData_ = item_node_data;
    indexId_ = NextNodeId();
    return this;
}

platform::Vector3 NodeComponent::GetPosition() const { return transform().position(); }

void NodeComponent::SetPosition(platform::Vector3 position) { transform().setPosition(position); }

void NodeComponent::SetIndex(int xColumn, int yRow) {
    xColumn_ = xColumn;
    yRow_ = yRow;
}

void NodeComponent::RefreshLevel() {
    // Copied into the node, so an upgrade bought later reaches LevelUpgrade() only after the next
    // call.
    levelUpgrade_ = PlayerData::GetNumberUpgradeItemProfitCoefficient(GetLevel());
}

void NodeComponent::ReturnToPool() { PoolExtension::SetPool(GetPoolId(), sceneObject()); }

PoolEnums::PoolId NodeComponent::GetPoolId() const {
    return itemNodeData_ != nullptr ? static_cast<PoolEnums::PoolId>(itemNodeData_->ItemPoolId)
                                    : PoolEnums::PoolId::None;
}

}  // namespace convoy
