/*
 * Compares what the pool templates and spawned bullets show with the shipped art and tables. Enemy
 * pictures are read from templates built directly from their recipes, since CombatScene registers
 * only the combat pools. Bullets are taken through CombatSpawns, so their picture, turn and table
 * row are checked as the fight would get them. The last test builds its scene through the scene
 * loader, because there the order of setup is the point.
 */
#include "combat/combat_templates.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "combat/bullets_behaviour.h"
#include "combat/combat_scene_fixture.h"
#include "combat/combat_spawns.h"
#include "combat/enemy_templates.h"
#include "core/draw_order.h"
#include "core/pool_manager.h"
#include "platform/render/sprite_renderer.h"

namespace convoy {
namespace {

using platform::SpriteRenderer;
using testing::CombatScene;

// Takes the name without its extension; either an .svg or a .png in the art directory is enough.
bool IsShipped(const std::string& picture) {
    const std::filesystem::path art = DataDirectory() / "art";
    return std::filesystem::exists(art / (picture + ".svg")) ||
           std::filesystem::exists(art / (picture + ".png"));
}

// A name with no file shows as a checker in the fight; every pool's template must name real pictures.
TEST(CombatTemplates, EveryPictureTheFightNamesIsShipped) {
    CombatScene scene;
    for (std::span<const PoolRecipe> recipes : {CombatPoolRecipes(), EnemyPoolRecipes()}) {
        for (const PoolRecipe& recipe : recipes) {
            // Names the pool in a failure, since the picture alone does not tell which recipe
            // asked for it.
            SCOPED_TRACE(PoolEnums::PoolKey(recipe.poolID));
            platform::SceneObject& made = recipe.makeTemplate(scene.engine());
            for (const SpriteRenderer* sprite : made.getComponentsInChildren<SpriteRenderer>(true)) {
                EXPECT_TRUE(IsShipped(sprite->picture)) << sprite->picture;
                // A picture with no width or height would be invisible even though its file
                // exists.
                EXPECT_GT(sprite->size.x, 0.0F);
                EXPECT_GT(sprite->size.y, 0.0F);
            }
        }
    }
}

// Builds a fresh template on each call and gives back the sprite on its root object. Null means
// that no enemy recipe has this pool id, or that the root carries no sprite.
const SpriteRenderer* PictureOfPool(platform::Engine& engine, PoolEnums::PoolId pool) {
    for (const PoolRecipe& recipe : EnemyPoolRecipes())
        if (recipe.poolID == pool) return recipe.makeTemplate(engine).getComponent<SpriteRenderer>();
    return nullptr;
}

TEST(CombatTemplates, EachEnemyVariantShowsItsOwnPictureOverTheBoard) {
    using EnemyId = EnemyEnums::EnemyId;
    // Variants count from 0 and picture names from 1, so virus variant 7 must show enemy_virus_8.
    const struct {
        EnemyId kind;
        int variant;
        const char* picture;
    } kCases[] = {
        {EnemyId::Virus, 0, "enemy_virus_1"}, {EnemyId::Virus, 7, "enemy_virus_8"},
        {EnemyId::Rock, 2, "enemy_rock_3"},   {EnemyId::Trap, 9, "enemy_trap_10"},
        {EnemyId::Trap, 13, "enemy_trap_14"}, {EnemyId::Boss, 1, "enemy_boss_2"},
    };
    CombatScene scene;
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.picture);
        const SpriteRenderer* sprite =
            PictureOfPool(scene.engine(), EnemyEnums::GetPoolEnemy(c.kind, c.variant));
        ASSERT_NE(sprite, nullptr);
        EXPECT_EQ(sprite->picture, c.picture);
        EXPECT_EQ(sprite->sortingOrder, DrawOrder::Enemy);
    }
}

TEST(CombatTemplates, ABulletShowsItsLevelsPictureTurnedAlongItsFlight) {
    // Normal bullets use their level, padded to two digits, in the picture's name, while levels 5
    // and 30 share the one rocket picture. Turns to both sides are included.
    const struct {
        int level;
        float angle;
        const char* picture;
    } kCases[] = {
        {1, 0.0F, "bullet_01"}, {7, -10.0F, "bullet_07"}, {29, 5.0F, "bullet_29"},
        {5, 15.0F, "rocket"},   {30, -20.0F, "rocket"},
    };
    CombatScene scene;
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.picture);
        BulletsBehaviour* bullet =
            CombatSpawns::InstanceBullets(c.level, 0, {0, -6, 0}, "Enemy", {0, 0, c.angle});
        ASSERT_NE(bullet, nullptr);
        const auto* sprite = bullet->getComponent<SpriteRenderer>();
        ASSERT_NE(sprite, nullptr);
        EXPECT_EQ(sprite->picture, c.picture);
        EXPECT_EQ(sprite->sortingOrder, DrawOrder::Bullet);
        // Longer than wide: it points where it flies.
        EXPECT_GT(sprite->size.y, sprite->size.x);
        // Lets the bullet fly for a few frames first, so that an update which resets or drifts the
        // rotation would be noticed.
        scene.Run(3);
        EXPECT_FLOAT_EQ(bullet->transform().rotation(), c.angle);
    }
}

// The game scene fills its pools while it is being built, before its tables have woken; its bullets must
// still fly their level's row, not a blank one that never moves.
TEST(CombatTemplates, PoolsFilledWhileTheSceneBuildsFlyTheTablesBullets) {
    testing::TestServices services;
    testing::TestEngine world;
    // CombatScene creates its objects directly, which would not show this problem. Here
    // AddPoolRegister runs inside the builder, while loadScene is still at work.
    world.engine.scenes().registerScene("fight", [](platform::Engine& built) {
        built.createObject("GameData").addComponent<GameData>(LoadCatalogue(DataDirectory()));
        built.createObject("PoolManager").addComponent<PoolManager>();
        built.createObject("BulletsManager").addComponent<BulletsManager>();
        AddPoolRegister(built.createObject("Pools"), CombatPoolRecipes());
    });
    ASSERT_TRUE(world.engine.scenes().loadScene("fight"));
    constexpr int kRocketLevel = 5;
    BulletsBehaviour* rocket = CombatSpawns::InstanceBullets(kRocketLevel, 0, {}, "Enemy", {});
    ASSERT_NE(rocket, nullptr);
    // The row is looked up after the load, so it is the real one; a bullet that copied a blank row
    // during the build would differ in id and kind and have no speed.
    const BulletsData& want = GameData::Instance()->BulletsData.GetBullets(kRocketLevel);
    EXPECT_EQ(rocket->BulletsProperty().BulletId, want.BulletId);
    EXPECT_EQ(rocket->BulletsProperty().Kind, BulletKind::Rocket);
    EXPECT_GT(rocket->SpeedMoving(), 0.0F);
    EXPECT_EQ(rocket->getComponent<SpriteRenderer>()->picture, "rocket");
}

}  // namespace
}  // namespace convoy
