/*
 * Loads the bullet table and finds a row by weapon level. Load checks each entry as it is read,
 * including that its pool is the one BulletPoolOfLevel gives, and builds the group only after the
 * level sequence is confirmed complete. GetBullets then serves rows by reference.
 */
#include "economy/bullet_data_group.h"

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "core/data_table.h"
#include "core/level_table_lookup.h"
#include "economy/helper.h"
#include "economy/item_node_data.h"
#include "economy/level_sequence.h"

namespace convoy {
namespace {

// World units per second and world units: the board is a few units across.
constexpr float kMaxBulletSpeed = 1000.0F;
constexpr float kMaxBulletReach = 20.0F;

// The position of a name is cast straight to BulletKind, so the order here must match the enum.
constexpr std::array<std::string_view, 2> kKinds{"Normal", "Rocket"};

}  // namespace

// Bullet_1 stands apart from the rest, so levels from 2 up count from Bullet_2: level 5 is
// Bullet_2 plus 3. Levels of 1 or less share Bullet_1. There is no upper check, so the caller must
// keep the level within the table's range.
PoolEnums::PoolId BulletPoolOfLevel(int level) {
    using Id = PoolEnums::PoolId;
    if (level <= 1) return Id::Bullet_1;
    return static_cast<Id>(static_cast<int>(Id::Bullet_2) + level - 2);
}

BulletDataGroup BulletDataGroup::Load(const std::filesystem::path& file) {
    std::vector<BulletsData> rows;
    LevelSequence levels("Level", 1, MaxItemLevel);
    ReadDataTable(file, [&](const DataEntry& entry) {
        BulletsData row;
        // Read first, because the pool check below depends on the level.
        row.Level = levels.Next(entry);
        const int pool = entry.Int("BulletId");
        if (pool != static_cast<int>(BulletPoolOfLevel(row.Level))) {
            entry.Fail(
                "\"BulletId\" must be " + std::to_string(static_cast<int>(BulletPoolOfLevel(row.Level))) +
                ", the bullet pool of level " + std::to_string(row.Level) + ", got " + std::to_string(pool));
        }
        row.BulletId = static_cast<PoolEnums::PoolId>(pool);
        row.Kind = static_cast<BulletKind>(entry.Choice("Kind", kKinds));
        row.Damage = entry.FloatAbove("Damage", 0.0F, kTableMaxMantissa);
        row.DamageUnit = entry.IntWithin("DamageUnit", 0, Helper::MaxUnit);
        row.SpeedMoving = entry.FloatAbove("SpeedMoving", 0.0F, kMaxBulletSpeed);
        row.CritChange = entry.FloatWithin("CritChange", 0.0F, 1.0F);
        row.CritAmount = entry.FloatAtLeast("CritAmount", 1.0F, kTableMaxCoefficient);
        row.DamageMissRange = entry.FloatWithin("DamageMissRange", 0.0F, 1.0F);
        row.DamageCoefficient = entry.FloatAtLeast("DamageCoefficient", 1.0F, kTableMaxCoefficient);
        row.BoxCastWidth = entry.FloatAbove("BoxCastWidth", 0.0F, kMaxBulletReach);
        row.BoxCastHeight = entry.FloatAbove("BoxCastHeight", 0.0F, kMaxBulletReach);
        // Needs Kind to be read already: a rocket must have a radius above zero, while a normal
        // bullet may have 0.
        row.ExplodeRadius = row.Kind == BulletKind::Rocket
                                ? entry.FloatAbove("ExplodeRadius", 0.0F, kMaxBulletReach)
                                : entry.FloatAtLeast("ExplodeRadius", 0.0F, kMaxBulletReach);
        rows.push_back(row);
    });
    levels.ExpectComplete(file);
    return BulletDataGroup(std::move(rows));
}

// When the lookup finds no row, the result is a default row with no pool and zero damage. It is
// static so the returned reference stays valid. References to real rows last only as long as the
// group's vector is unchanged.
const BulletsData& BulletDataGroup::GetBullets(int level) const {
    static const BulletsData kNone{};
    const BulletsData* row = LevelTableLookup(std::span<const BulletsData>(BulletsProperties), level);
    return row != nullptr ? *row : kNone;
}

}  // namespace convoy
