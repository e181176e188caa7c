#pragma once

#include <filesystem>
#include <utility>
#include <vector>

#include "core/pool_enums.h"

namespace convoy {

// How a bullet kind ends: a normal bullet hurts the enemy it struck, a rocket everything in its blast.
enum class BulletKind { Normal, Rocket };

// One bullet kind: its pool, base damage and how a hit's damage varies.
struct BulletsData {
    PoolEnums::PoolId BulletId = PoolEnums::PoolId::None;
    int Level = 0;  // the weapon level it belongs to
    BulletKind Kind = BulletKind::Normal;
    float Damage = 0.0F;
    int DamageUnit = 0;
    float SpeedMoving = 0.0F;        // the step per tick is 0.02 of it
    float CritChange = 0.0F;         // chance of a critical hit, 0..1
    float CritAmount = 1.0F;         // damage factor of a critical hit
    float DamageMissRange = 0.0F;    // largest share a hit randomly loses, 0..1
    float DamageCoefficient = 1.0F;  // damage factor per upgrade of the firing vehicle
    float BoxCastWidth = 0.0F;       // the box swept each tick, before its quarter turn
    float BoxCastHeight = 0.0F;
    float ExplodeRadius = 0.0F;  // rockets only
};

// Every bullet kind, one per weapon level.
class BulletDataGroup {
  public:
    static constexpr const char* FileName = "bullets.json";

    BulletDataGroup() = default;
    explicit BulletDataGroup(std::vector<BulletsData> rows) : BulletsProperties(std::move(rows)) {}

    // Levels 1..30 in order, each once, each in its level's bullet pool; damage > 0, chances and the miss
    // range within 0..1, a crit factor and an upgrade factor of at least 1, a sweep box > 0 and a blast > 0
    // for rockets.
    static BulletDataGroup Load(const std::filesystem::path& file);

    // The level table lookup: that level's row, the last row past the table, else the first.
    const BulletsData& GetBullets(int level) const;

    std::vector<BulletsData> BulletsProperties;
};

// The pool of level L's bullets: Bullet_1, then Bullet_2..Bullet_30, which were numbered later.
PoolEnums::PoolId BulletPoolOfLevel(int level);

}  // namespace convoy
