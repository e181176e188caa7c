#pragma once

#include <vector>

#include "combat/bullets_behaviour.h"

namespace convoy {
namespace platform {
class Collider2D;
}

// A rocket: its blast hurts every enemy inside `size_explode` of where it struck, all by the same roll.
class RockBullet : public platform::ComponentOf<RockBullet, BulletsBehaviour> {
  public:
    // Room for a full screen of enemies and whatever else stands in a blast.
    static constexpr std::size_t ReservedOverlaps = 32;

    explicit RockBullet(const BulletsData& data) : ComponentOf(data), size_explode(data.ExplodeRadius) {
        overlaps_.reserve(ReservedOverlaps);
    }
    RockBullet(const RockBullet& other) : ComponentOf(other), size_explode(other.size_explode) {
        overlaps_.reserve(ReservedOverlaps);
    }

    void OnHit(platform::Vector3 position_hit) override;

    float size_explode;

  private:
    std::vector<platform::Collider2D*> overlaps_;
};

}  // namespace convoy
