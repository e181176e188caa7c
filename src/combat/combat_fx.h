#pragma once

#include "core/pool_enums.h"
#include "platform/component.h"

namespace convoy {

// A short-lived combat effect (muzzle flash, hit spark, blast, damage number): it drifts up by `rise` units
// a second and goes back to its pool `lifetime` game seconds after each activation. It counts down in its
// update rather than in a routine, so a busy fight spawns effects without allocating.
class CombatFx : public platform::ComponentOf<CombatFx> {
  public:
    CombatFx(PoolEnums::PoolId pool, float seconds, float risePerSecond = 0.0F)
        : poolID(pool), lifetime(seconds), rise(risePerSecond) {}
    // A copy keeps the settings, not the original's countdown.
    CombatFx(const CombatFx& other)
        : ComponentOf(other), poolID(other.poolID), lifetime(other.lifetime), rise(other.rise) {}

    PoolEnums::PoolId poolID;
    float lifetime;
    float rise;

    float Remaining() const { return remaining_; }

  protected:
    void onEnable() override { remaining_ = lifetime; }
    void update() override;

  private:
    float remaining_ = 0.0F;
};

}  // namespace convoy
