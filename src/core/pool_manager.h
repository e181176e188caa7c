#pragma once

#include <cstddef>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/pool_enums.h"
#include "core/pool_idle_queue.h"
#include "core/singleton.h"
#include "platform/object_ref.h"

namespace convoy {

class PoolRegister;

// Keeps the idle objects of every pool, by pool key, and the registers that can make more.
class PoolManager : public Singleton<PoolManager> {
  public:
    PoolManager() = default;
    // A copy starts empty: the idle objects and the registers belong to the original.
    PoolManager(const PoolManager& other) : Singleton(other) {}

    // The idle object returned earliest, or a fresh copy from a register whose record may expand; none
    // when neither exists. The object's active state is set to IsEnable.
    platform::SceneObject* GetPools(PoolEnums::PoolId poolID, bool IsEnable);
    // Files the object as idle (once, however often it comes back) and deactivates it.
    void SetPools(PoolEnums::PoolId poolID, platform::SceneObject& poolComponent);
    void RegisterPoolExtension(PoolRegister& adder);
    void RemovePoolExtension(const PoolRegister& remover);
    // Forgets the pool's idle objects, destroying them first when IsDestroy.
    void RemovePoolKeys(PoolEnums::PoolId poolID, bool IsDestroy);
    // The first copy any register, in registration order, makes for the pool.
    platform::SceneObject* InstancePool(PoolEnums::PoolId poolID);

    // Idle objects of the pool, earliest returned first (destroyed ones stay until they are reached).
    std::size_t IdleCount(PoolEnums::PoolId poolID) const;
    bool HasKey(PoolEnums::PoolId poolID) const { return poolSaver_.contains(PoolEnums::PoolKey(poolID)); }
    int RegisterCount() const { return length_; }

  private:
    std::unordered_map<std::string, PoolIdleQueue> poolSaver_;
    std::vector<platform::ObjectRef<PoolRegister>> poolRegister_;
    int length_ = 0;
};

}  // namespace convoy
