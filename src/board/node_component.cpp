#include "board/node_component.h"

#include "core/pool_extension.h"
#include "economy/player_data.h"

namespace convoy {
namespace {

// Identities only need to differ within one run; they are never stored.
int NextNodeId() {
    static int next = 0;
    return ++next;
}

}  // namespace

NodeComponent* NodeComponent::Init(const ItemNodeData* item_node_data) {
    _ItemNodeData = item_node_data;
    _IndexId = NextNodeId();
    return this;
}

platform::Vector3 NodeComponent::GetPosition() const { return transform().position(); }

void NodeComponent::SetPosition(platform::Vector3 position) { transform().setPosition(position); }

void NodeComponent::SetIndex(int xColumn, int yRow) {
    _XColumn = xColumn;
    _YRow = yRow;
}

void NodeComponent::RefreshLevel() {
    level_upgrade = PlayerData::GetNumberUpgradeItemProfitCoefficient(GetLevel());
}

void NodeComponent::ReturnToPool() { PoolExtension::SetPool(GetPoolId(), sceneObject()); }

PoolEnums::PoolId NodeComponent::GetPoolId() const {
    return _ItemNodeData != nullptr ? static_cast<PoolEnums::PoolId>(_ItemNodeData->ItemPoolId)
                                    : PoolEnums::PoolId::None;
}

}  // namespace convoy
