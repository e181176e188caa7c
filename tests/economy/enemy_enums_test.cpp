/*
 * Checks which object pool each enemy variant spawns from, and that the name of an enemy kind
 * reads back as the same kind.
 */
#include "economy/enemy_enums.h"

#include <gtest/gtest.h>

namespace convoy {
namespace {

using E = EnemyEnums;
using Pool = PoolEnums::PoolId;

TEST(EnemyEnums, EachVariantHasItsPool) {
    // A value outside its enum falls back to the general pool Enemy instead of failing; 8 lies
    // just past the last virus. For the kind None the second argument is a virus index counted
    // from zero, so 2 gives Enemy_3.
    const struct {
        Pool got;
        Pool want;
        const char* why;
    } kPools[] = {
        {E::GetPoolEnemy(E::VirusEnemyId::Enemy_1), Pool::Enemy_1, "first virus"},
        {E::GetPoolEnemy(E::VirusEnemyId::Enemy_8), Pool::Enemy_8, "last virus"},
        {E::GetPoolEnemy(static_cast<E::VirusEnemyId>(8)), Pool::Enemy, "virus out of range"},
        {E::GetPoolEnemy(E::RockEnemyId::Rock_3), Pool::Rock_Enemy_3, "last rock"},
        {E::GetPoolEnemy(static_cast<E::RockEnemyId>(-1)), Pool::Enemy, "rock out of range"},
        {E::GetPoolEnemy(E::BossEnemyId::Boss_1), Pool::Boss_1, "first boss"},
        {E::GetPoolEnemy(E::BossEnemyId::Boss_2), Pool::Boss_2, "second boss"},
        {E::GetPoolEnemy(E::BossEnemyId::Boss_3), Pool::Boss_1, "the third boss shares the first one's pool"},
        {E::GetPoolEnemy(E::TrapEnemyId::Trap_10), Pool::TrapEnemy_10, "trap before the gap"},
        {E::GetPoolEnemy(E::TrapEnemyId::Trap_11), Pool::TrapEnemy_11, "trap after the gap"},
        {E::GetPoolEnemy(E::TrapEnemyId::Trap_14), Pool::TrapEnemy_14, "last trap"},
        {E::GetPoolEnemy(E::EnemyId::None, 2), Pool::Enemy_3, "no kind spawns a virus"},
    };
    for (const auto& c : kPools) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(c.got, c.want);
    }
}

TEST(EnemyEnums, KindNamesReadBack) {
    for (auto kind :
         {E::EnemyId::Rock, E::EnemyId::Boss, E::EnemyId::Virus, E::EnemyId::Trap, E::EnemyId::None}) {
        EXPECT_EQ(E::FromKey(E::GetKey(kind)), kind);
    }
    // The lookup is case-sensitive, so a name has to be spelled just as GetKey gives it; any other
    // text yields nullopt and not a default kind.
    EXPECT_EQ(E::FromKey("virus"), std::nullopt);
}

}  // namespace
}  // namespace convoy
