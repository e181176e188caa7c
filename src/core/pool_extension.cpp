/*
 * Passes pool requests on to the PoolManager, which each call looks up afresh through
 * InstanceAwake. Only GetPool logs a missing manager; the other calls skip the work and return
 * null, so callers can tell from the result whether a manager took the request.
 */
#include "core/pool_extension.h"

#include "core/pool_manager.h"
#include "platform/log.h"

namespace convoy {

platform::SceneObject* PoolExtension::GetPool(PoolEnums::PoolId poolID, bool IsEnable) {
    PoolManager* manager = PoolManager::InstanceAwake();
    if (manager == nullptr) {
        platform::LogWarning("PoolExtension: no pool manager in the scene; pool " +
                             PoolEnums::PoolKey(poolID) + " yields nothing");
        return nullptr;
    }
    return manager->GetPools(poolID, IsEnable);
}

// A null result means the object was not filed and not switched off, so it stays as it was unless
// the caller puts it away.
PoolManager* PoolExtension::SetPool(PoolEnums::PoolId poolID, platform::SceneObject& poolComponent) {
    PoolManager* manager = PoolManager::InstanceAwake();
    if (manager != nullptr) manager->SetPools(poolID, poolComponent);
    return manager;
}

PoolManager* PoolExtension::RegisterPoolExtension(PoolRegister& adder) {
    PoolManager* manager = PoolManager::InstanceAwake();
    if (manager != nullptr) manager->RegisterPoolExtension(adder);
    return manager;
}

PoolManager* PoolExtension::RemoverPoolExtension(const PoolRegister& remover) {
    PoolManager* manager = PoolManager::InstanceAwake();
    if (manager != nullptr) manager->RemovePoolExtension(remover);
    return manager;
}

PoolManager* PoolExtension::RemovePoolKeyExtension(PoolEnums::PoolId poolID, bool IsDestroy) {
    PoolManager* manager = PoolManager::InstanceAwake();
    if (manager != nullptr) manager->RemovePoolKeys(poolID, IsDestroy);
    return manager;
}

}  // namespace convoy
