#pragma once

#include "core/pool_enums.h"
#include "platform/scene_object.h"

namespace convoy {

class PoolManager;
class PoolRegister;

// How the game reaches its pools. Each answers the pool manager, or does nothing and answers none when the
// scene has no pool manager.
class PoolExtension {
  public:
    // The object to use, already set to IsEnable; none when the pool is dry and may not grow, or when there
    // is no pool manager (which is logged: the scene is missing its pools).
    static platform::SceneObject* GetPool(PoolEnums::PoolId poolID, bool IsEnable);
    static PoolManager* SetPool(PoolEnums::PoolId poolID, platform::SceneObject& poolComponent);
    static PoolManager* RegisterPoolExtension(PoolRegister& adder);
    static PoolManager* RemoverPoolExtension(const PoolRegister& remover);
    static PoolManager* RemovePoolKeyExtension(PoolEnums::PoolId poolID, bool IsDestroy);
};

}  // namespace convoy
