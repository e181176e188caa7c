/*
 * Pins the number and the string key of selected pool ids. One test walks the table and compares
 * the id's cast value with the listed number, and PoolKey with that same number written in
 * decimal.
 */
#include "core/pool_enums.h"

#include <gtest/gtest.h>

namespace convoy {
namespace {

using Id = PoolEnums::PoolId;

struct NumberCase {
    Id id;
    int value;
};

// The values scenes and tables were made with; the breaks in the runs are where mistakes would hide.
const NumberCase kNumbers[] = {
    {Id::None, 0},
    {Id::BaseItemMoving, 1},
    {Id::FxLevelUpItem, 23},
    {Id::Bullet_1, 24},
    {Id::FxExplodeNormalBullet, 28},
    {Id::Enemy_1, 29},
    {Id::Enemy_8, 36},
    {Id::FxVirusExplode, 37},
    {Id::Item_1, 38},
    {Id::Item_30, 67},
    {Id::Rock_Enemy_1, 68},
    {Id::Rock_Enemy_3, 70},
    {Id::Boss_1, 71},
    {Id::Boss_2, 72},
    {Id::FxExplodeRocketBullet, 73},
    {Id::Bullet_2, 74},
    {Id::Bullet_30, 102},
    {Id::Boss_3, 103},
    {Id::TrapEnemy_1, 104},
    {Id::TrapEnemy_10, 113},
    {Id::FxTrapExplode, 114},
    {Id::TrapEnemy_11, 115},
    {Id::TrapEnemy_14, 118},
    {Id::FxRocketExplode, 119},
    {Id::FxTextCritDamage, 120},
};

// The numbers do not follow the names: Bullet_1 is 24 but Bullet_2 is 74. An id inserted among the
// others can shift those after it, which fails here.
TEST(PoolEnums, PoolsKeepTheirNumbersAndKeys) {
    for (const auto& c : kNumbers) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(static_cast<int>(c.id), c.value);
        EXPECT_EQ(PoolEnums::PoolKey(c.id), std::to_string(c.value));
    }
}

}  // namespace
}  // namespace convoy
