#pragma once

#include "core/pool_enums.h"
#include "platform/component.h"
#include "platform/routine.h"

namespace convoy {

// Sends its object back to its pool by itself: `duration` seconds of game time after every activation
// (from 0.01 up), unless the object is put away earlier.
class PoolComponent : public platform::ComponentOf<PoolComponent> {
  public:
    PoolComponent(PoolEnums::PoolId pool, float lifetime) : poolID(pool), duration(lifetime) {}
    // A copy keeps the settings, not the original's running return.
    PoolComponent(const PoolComponent& other)
        : ComponentOf(other), poolID(other.poolID), duration(other.duration) {}

    // Back to the pool now.
    void ReturnPools();

    PoolEnums::PoolId poolID;
    float duration;

  protected:
    void onEnable() override;
    void onDisable() override;

  private:
    platform::Routine ReturnAfterDuration();

    platform::RoutineHandle returnRoutine_;
};

}  // namespace convoy
