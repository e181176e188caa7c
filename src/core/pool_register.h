#pragma once

#include <vector>

#include "core/pool_data.h"
#include "platform/component.h"

namespace convoy {

// Fills pools from its records when it wakes: the up-front copies become its children and go idle in their
// pools, and the register joins the pool manager so expandable pools can grow from it. When it goes, the
// manager forgets it and its pools' keys; the objects themselves are left alone.
class PoolRegister : public platform::ComponentOf<PoolRegister> {
  public:
    explicit PoolRegister(std::vector<PoolData> poolData = {}) : poolData_(std::move(poolData)) {}

    const std::vector<PoolData>& poolData() const { return poolData_; }

    // A new copy for the first record of the pool when that record may expand; none otherwise. The copy is
    // handed out directly, not filed as idle first.
    platform::SceneObject* InstancePool(PoolEnums::PoolId poolID);

  protected:
    void awake() override;
    void onDestroy() override;

  private:
    platform::SceneObject* MakeCopy(const PoolData& record);

    std::vector<PoolData> poolData_;
};

}  // namespace convoy
