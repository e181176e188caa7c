/*
 * Lends out pooled objects and takes them back, with one idle queue per pool key. GetPools prefers
 * an idle object and otherwise asks the registered PoolRegisters for a copy; SetPools files the
 * object and switches it off. A pool with nothing idle yields an object only if a register that
 * can supply it was added before.
 */
#include "core/pool_manager.h"

#include <algorithm>

#include "core/pool_register.h"

namespace convoy {

platform::SceneObject* PoolManager::GetPools(PoolEnums::PoolId poolID, bool IsEnable) {
    platform::SceneObject* object = nullptr;
    if (auto found = poolSaver_.find(PoolEnums::PoolKey(poolID)); found != poolSaver_.end()) {
        // Only the earliest idle entry is tried: if its object is destroyed or about to be, a copy
        // is requested even when others wait.
        object = found->second.Take().get();
        // One already on its way out counts as gone.
        if (object != nullptr && object->isDestroyPending()) object = nullptr;
    }
    if (object == nullptr) object = InstancePool(poolID);
    if (object == nullptr) return nullptr;
    if (object->activeSelf() != IsEnable) object->setActive(IsEnable);
    return object;
}

void PoolManager::SetPools(PoolEnums::PoolId poolID, platform::SceneObject& poolComponent) {
    PoolIdleQueue& idle = poolSaver_[PoolEnums::PoolKey(poolID)];
    // Compared by the live object: a destroyed entry must not stand in for a new object at its address.
    if (!idle.Holds(poolComponent)) idle.File(poolComponent.ref());
    // Switched off after filing, so a return triggered by the deactivation finds the object
    // already held.
    if (poolComponent.activeSelf()) poolComponent.setActive(false);
}

void PoolManager::RegisterPoolExtension(PoolRegister& adder) {
    const bool known =
        std::ranges::any_of(poolRegister_, [&](const auto& entry) { return entry.get() == &adder; });
    if (known) return;
    poolRegister_.push_back(adder.sceneObject().refTo(adder));
    length_ = static_cast<int>(poolRegister_.size());
}

void PoolManager::RemovePoolExtension(const PoolRegister& remover) {
    // Registers that went without saying so are dropped on the way.
    std::erase_if(poolRegister_, [&](const auto& entry) { return entry.get() == &remover || !entry; });
    length_ = static_cast<int>(poolRegister_.size());
}

void PoolManager::RemovePoolKeys(PoolEnums::PoolId poolID, bool IsDestroy) {
    const auto found = poolSaver_.find(PoolEnums::PoolKey(poolID));
    if (found == poolSaver_.end()) return;
    if (IsDestroy) {
        found->second.ForEach([](const PoolIdleQueue::Entry& entry) {
            if (platform::SceneObject* object = entry.get()) object->destroy();
        });
    }
    // Objects left alive keep the old queue's mark, but a queue made later for this key has a new
    // number, so returning them files them again.
    poolSaver_.erase(found);
}

platform::SceneObject* PoolManager::InstancePool(PoolEnums::PoolId poolID) {
    for (const auto& entry : poolRegister_) {
        PoolRegister* source = entry.get();
        if (source == nullptr) continue;
        // Registers are asked in the order they were added and the first copy wins; one that gives
        // none passes the request on.
        if (platform::SceneObject* copy = source->InstancePool(poolID)) return copy;
    }
    return nullptr;
}

std::size_t PoolManager::IdleCount(PoolEnums::PoolId poolID) const {
    const auto found = poolSaver_.find(PoolEnums::PoolKey(poolID));
    return found == poolSaver_.end() ? 0 : found->second.size();
}

}  // namespace convoy
