/*
 * Makes pooled objects from the register's records by two routes that share MakeCopy: a batch per
 * record on waking, filed through PoolExtension, and a single copy on request.
 */
#include "core/pool_register.h"

#include <string>

#include "core/pool_extension.h"
#include "platform/engine.h"
#include "platform/log.h"

namespace convoy {

platform::SceneObject* PoolRegister::InstancePool(PoolEnums::PoolId poolID) {
    for (const PoolData& record : poolData_) {
        // The first matching record decides: if it may not expand, the result is null even when a
        // later record for the same pool may.
        if (record.poolID != poolID) continue;
        return record.IsExpand ? MakeCopy(record) : nullptr;
    }
    return nullptr;
}

void PoolRegister::awake() {
    for (const PoolData& record : poolData_) {
        for (int made = 0; made < record.quantity; ++made) {
            platform::SceneObject* copy = MakeCopy(record);
            // Without a template every further try would fail too, so leaving here logs one
            // warning instead of one per copy; the next record still gets its turn.
            if (copy == nullptr) break;
            PoolExtension::SetPool(record.poolID, *copy);
        }
    }
    PoolExtension::RegisterPoolExtension(*this);
}

void PoolRegister::onDestroy() {
    PoolExtension::RemoverPoolExtension(*this);
    for (const PoolData& record : poolData_) PoolExtension::RemovePoolKeyExtension(record.poolID, false);
}

platform::SceneObject* PoolRegister::MakeCopy(const PoolData& record) {
    const platform::SceneObject* original = record.poolTemplate.get();
    if (original == nullptr) {
        platform::LogWarning("PoolRegister: pool " + PoolEnums::PoolKey(record.poolID) +
                             " has no template; no copy made");
        return nullptr;
    }
    return &engine().instantiate(*original, &sceneObject());
}

}  // namespace convoy
