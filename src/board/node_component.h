#pragma once

#include <string>

#include "core/pool_enums.h"
#include "economy/item_node_data.h"
#include "platform/component.h"
#include "platform/vector3.h"

namespace convoy {

// A node of the board: a cell visual, a vehicle or a closed box. The base does what every node shares; a
// vehicle or a box overrides what it does differently.
class NodeComponent : public platform::ComponentOf<NodeComponent> {
  public:
    NodeComponent() = default;
    // A copy is a new object: it takes its own identity at its Init.
    NodeComponent(const NodeComponent& other) : ComponentOf(other) {}

    // Stores the record (none for cell visuals) and takes a new identity.
    virtual NodeComponent* Init(const ItemNodeData* item_node_data);
    virtual void TouchBusy() {}
    virtual void TouchHit() {}
    virtual platform::Vector3 GetPosition() const;
    virtual void SetEnable() {}
    virtual void SetPosition(platform::Vector3 position);
    virtual void SetIndex(int xColumn, int yRow);
    virtual void SetDisable() {}
    virtual void SetBusy(bool isBusy) { static_cast<void>(isBusy); }
    virtual void SetUnbox(bool isUnbox) { isUnboxed_ = isUnbox; }
    virtual void SetStatePause(bool state, bool force_resume_state) {
        static_cast<void>(state);
        static_cast<void>(force_resume_state);
    }
    // Takes the profit upgrades bought for its level.
    virtual void RefreshLevel();
    virtual void ReturnToPool();
    virtual bool IsBusy() const { return true; }
    virtual PoolEnums::PoolId GetPoolId() const;
    virtual std::string GetKey() const { return {}; }
    virtual bool IsUnbox() const { return isUnboxed_; }

    int GetIndexX() const { return xColumn_; }
    int GetIndexY() const { return yRow_; }
    // 0 for a node without a record.
    int GetLevel() const { return itemNodeData_ != nullptr ? itemNodeData_->Level : 0; }
    int GetExp() const { return itemNodeData_ != nullptr ? itemNodeData_->Exp : 0; }
    int GetId() const { return indexId_; }
    const ItemNodeData* GetData() const { return itemNodeData_; }
    int LevelUpgrade() const { return levelUpgrade_; }

  protected:
    const ItemNodeData* itemNodeData_ = nullptr;
    int indexId_ = -1;
    int xColumn_ = -1;
    int yRow_ = -1;
    bool isUnboxed_ = false;
    int levelUpgrade_ = 0;
};

}  // namespace convoy
