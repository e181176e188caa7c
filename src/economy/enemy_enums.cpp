/*
 * Translates enemy kinds and variants into object pool ids, variant counts and key texts. Viruses
 * and rocks reach their pool by adding the variant to the first pool id, traps go through a table,
 * and bosses are chosen by hand. The lookups by kind rest on the EnemyId values matching the order
 * of kKeys, with None last.
 */
#include "economy/enemy_enums.h"

#include <array>

namespace convoy {
namespace {

using PoolId = PoolEnums::PoolId;

// A key's position is its EnemyId value, and GetKey, FromKey and KindKeys all depend on it. Adding
// a kind means placing its key at the matching position, before "None".
constexpr std::array<std::string_view, 5> kKeys = {"Rock", "Boss", "Virus", "Trap", "None"};

// The trap pools were added in two runs, so their numbers have a gap where FxTrapExplode sits.
constexpr std::array<PoolId, EnemyEnums::TrapEnemySize> kTrapPools = {
    PoolId::TrapEnemy_1,  PoolId::TrapEnemy_2,  PoolId::TrapEnemy_3,  PoolId::TrapEnemy_4,
    PoolId::TrapEnemy_5,  PoolId::TrapEnemy_6,  PoolId::TrapEnemy_7,  PoolId::TrapEnemy_8,
    PoolId::TrapEnemy_9,  PoolId::TrapEnemy_10, PoolId::TrapEnemy_11, PoolId::TrapEnemy_12,
    PoolId::TrapEnemy_13, PoolId::TrapEnemy_14,
};

// Correct only while the pool ids from first onwards are consecutive in variant order: index 2
// yields the id numbered two above first.
PoolId Offset(PoolId first, int index) {
    return static_cast<PoolId>(static_cast<std::int32_t>(first) + index);
}

}  // namespace

PoolId EnemyEnums::GetPoolEnemy(VirusEnemyId id) {
    const auto index = static_cast<int>(id);
    // A variant outside the range gets the general Enemy pool instead of an unrelated id past the
    // end of the run.
    if (index < 0 || index >= VirusEnemySize) return PoolId::Enemy;
    return Offset(PoolId::Enemy_1, index);
}

PoolId EnemyEnums::GetPoolEnemy(RockEnemyId id) {
    const auto index = static_cast<int>(id);
    if (index < 0 || index >= RockEnemySize) return PoolId::Enemy;
    return Offset(PoolId::Rock_Enemy_1, index);
}

// Any value other than Boss_2 yields Boss_1, so an out-of-range boss never falls back to the Enemy
// pool as the other kinds do.
PoolId EnemyEnums::GetPoolEnemy(BossEnemyId id) {
    // The third boss shares the first one's objects.
    return id == BossEnemyId::Boss_2 ? PoolId::Boss_2 : PoolId::Boss_1;
}

PoolId EnemyEnums::GetPoolEnemy(TrapEnemyId id) {
    const auto index = static_cast<int>(id);
    // The check also keeps the table index below within bounds.
    if (index < 0 || index >= TrapEnemySize) return PoolId::Enemy;
    return kTrapPools[static_cast<std::size_t>(index)];
}

PoolId EnemyEnums::GetPoolEnemy(EnemyId kind, int variant) {
    switch (kind) {
        case EnemyId::Rock:
            return GetPoolEnemy(static_cast<RockEnemyId>(variant));
        case EnemyId::Boss:
            return GetPoolEnemy(static_cast<BossEnemyId>(variant));
        case EnemyId::Trap:
            return GetPoolEnemy(static_cast<TrapEnemyId>(variant));
        case EnemyId::Virus:
        // None is treated as a virus: None with variant 0 gives Enemy_1.
        case EnemyId::None:
            break;
    }
    return GetPoolEnemy(static_cast<VirusEnemyId>(variant));
}

int EnemyEnums::VariantCount(EnemyId kind) {
    switch (kind) {
        case EnemyId::Rock:
            return RockEnemySize;
        case EnemyId::Boss:
            return BossEnemySize;
        case EnemyId::Virus:
            return VirusEnemySize;
        case EnemyId::Trap:
            return TrapEnemySize;
        case EnemyId::None:
            break;
    }
    // None has no variants, and a value outside the enumeration also ends here.
    return 0;
}

std::string_view EnemyEnums::GetKey(EnemyId kind) {
    // A negative value turns into a huge unsigned index, so the single comparison below sends it
    // to "None" too.
    const auto index = static_cast<std::size_t>(kind);
    return index < kKeys.size() ? kKeys[index] : kKeys.back();
}

std::span<const std::string_view> EnemyEnums::KindKeys() {
    // Cuts the list off before "None", so tables that choose from these keys cannot name it.
    return std::span<const std::string_view>(kKeys).first(static_cast<std::size_t>(EnemyId::None));
}

std::optional<EnemyEnums::EnemyId> EnemyEnums::FromKey(std::string_view key) {
    // The match is exact, including case: "Virus" is found and "virus" is not. Unlike KindKeys,
    // this accepts "None".
    for (std::size_t i = 0; i < kKeys.size(); ++i) {
        if (kKeys[i] == key) return static_cast<EnemyId>(i);
    }
    return std::nullopt;
}

}  // namespace convoy
