#include "combat/enemy_templates.h"

#include <gtest/gtest.h>

#include "board/game_manager.h"
#include "combat/bullets_manager.h"
#include "combat/combat_spawns.h"
#include "combat/combat_templates.h"
#include "support/enemy_field.h"

namespace convoy {
namespace {

using EnemyId = EnemyEnums::EnemyId;
using testing::EnemyField;
using testing::Entry;

// Round-one rocks, one on the field at a time, and the bullets of the first vehicle level.
struct RockLane {
    RockLane() : field({{1, {Entry(1, EnemyId::Rock, 20, false)}, 1}}, 1) {
        field.engine().createObject("BulletsManager").addComponent<BulletsManager>();
        AddPoolRegister(field.engine().createObject("CombatPools"), CombatPoolRecipes());
    }
    // The next rock, dropped straight down from high in view at `x`.
    EnemyBehaviour& DropRock(float x) {
        field.spawnUntil(1);
        EnemyBehaviour& rock = field.enemy(0);
        field.place(rock, {x, 6.0f, 0.0f});
        return rock;
    }
    // One straight shot of a level-1 vehicle standing in the column around x = 0, then half a second.
    void ShootOnce() {
        CombatSpawns::InstanceBullets(1, 0, {0.0f, -0.7f, 0.0f}, "Enemy", {});
        field.run(0.5, 1.0 / 60.0);
    }
    EnemyField field;
};

// A rock goes straight down wherever it spawns, so a front-row vehicle must reach all of its column with
// its straight shots: across the road the columns leave no gap a rock can fall through.
TEST(EnemyTemplates, AStraightShotBreaksARockAnywhereInItsColumnAndNoFurther) {
    GameManager board_defaults;
    const float pitch = board_defaults._WidthOffset + board_defaults._DistanceOffset;
    const struct {
        float x;
        bool broken;
        const char* why;
    } kCases[] = {
        {0.0f, true, "in line with the gun"},
        {0.25f * pitch, true, "halfway to the column's edge"},
        {-0.499f * pitch, true, "at the left edge of the column"},
        {0.499f * pitch, true, "at the right edge of the column"},
        {pitch, false, "in the middle of the next column"},
    };
    RockLane lane;
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.why);
        EnemyBehaviour& rock = lane.DropRock(c.x);
        lane.ShootOnce();
        EXPECT_EQ(!rock.IsLive(), c.broken);
        if (rock.IsLive()) rock.AlterDestroy();
    }
}

}  // namespace
}  // namespace convoy
