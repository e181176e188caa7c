#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "core/pool_enums.h"

namespace convoy {

// The enemy kinds and the picture variants of each; every variant has its own pool.
struct EnemyEnums {
    enum class EnemyId : std::int32_t { Rock = 0, Boss = 1, Virus = 2, Trap = 3, None = 4 };
    // clang-format off
    enum class VirusEnemyId : std::int32_t { Enemy_1, Enemy_2, Enemy_3, Enemy_4, Enemy_5, Enemy_6, Enemy_7, Enemy_8 };
    enum class RockEnemyId : std::int32_t { Rock_1, Rock_2, Rock_3 };
    enum class BossEnemyId : std::int32_t { Boss_1, Boss_2, Boss_3 };
    enum class TrapEnemyId : std::int32_t {
        Trap_1, Trap_2, Trap_3, Trap_4, Trap_5, Trap_6, Trap_7, Trap_8, Trap_9, Trap_10, Trap_11, Trap_12, Trap_13,
        Trap_14
    };
    // clang-format on

    static constexpr int VirusEnemySize = 8;
    static constexpr int RockEnemySize = 3;
    static constexpr int BossEnemySize = 3;
    static constexpr int TrapEnemySize = 14;

    static PoolEnums::PoolId GetPoolEnemy(VirusEnemyId id);
    static PoolEnums::PoolId GetPoolEnemy(RockEnemyId id);
    static PoolEnums::PoolId GetPoolEnemy(BossEnemyId id);
    static PoolEnums::PoolId GetPoolEnemy(TrapEnemyId id);
    // The pool of variant `variant` (from 0) of a kind; the kind's own rule for a variant it lacks.
    static PoolEnums::PoolId GetPoolEnemy(EnemyId kind, int variant);

    // How many variants a kind has; 0 for None.
    static int VariantCount(EnemyId kind);
    // The kind's name as tables write it ("Virus"); "None" for None.
    static std::string_view GetKey(EnemyId kind);
    static std::optional<EnemyId> FromKey(std::string_view key);
    // The names of the real kinds (not None), indexed by the kind's number, for tables to choose from.
    static std::span<const std::string_view> KindKeys();
};

}  // namespace convoy
