#pragma once

#include "combat/bullets_behaviour.h"

namespace convoy {

// A bullet that hurts the one enemy it struck, with a damage number and a spark where it hit.
class NormalBullet : public platform::ComponentOf<NormalBullet, BulletsBehaviour> {
  public:
    explicit NormalBullet(const BulletsData& data) : ComponentOf(data) {}

    void OnHit(platform::Vector3 position_hit) override;
};

}  // namespace convoy
