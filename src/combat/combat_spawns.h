#pragma once

#include <string_view>

#include "platform/vector3.h"

namespace convoy {

class BulletsBehaviour;

// Spawns bullets, muzzle flashes and damage numbers from their pools (the hit sparks and blasts are the
// game action manager's one-shot effects). A pool that yields nothing spawns nothing and the fight
// goes on.
class CombatSpawns {
  public:
    CombatSpawns() = delete;

    // A bullet of the bullet table's kind for `level`, started at `position_start` along the z turn of
    // `angle`, registered with the bullet manager and activated; none when the pool is dry or the scene has
    // no tables.
    static BulletsBehaviour* InstanceBullets(int level, int level_weapon, platform::Vector3 position_start,
                                             std::string_view tag_enemy, platform::Vector3 angle);
    static void InstanceMuzzle(platform::Vector3 position, platform::Vector3 localEulerAngles);
    static void InstanceFxTextDamage(platform::Vector3 position, std::string_view value);
    static void InstanceFxCritTextDamage(platform::Vector3 position, std::string_view value);
};

}  // namespace convoy
