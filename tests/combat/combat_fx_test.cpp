/*
 * Plays the fight's short-lived effects, blasts and damage numbers, and checks how they look at
 * the start, near the end and after their life. Each scene supplies the pools, a spawn call takes
 * an effect from one of them, and Playing finds it again by pool id. Times are fractions of the
 * effect's own motion.lifetime, or small offsets from it, so the tests follow changes to that
 * value.
 */
#include "combat/combat_fx.h"

#include <gtest/gtest.h>

#include <vector>

#include "combat/combat_spawns.h"
#include "combat/combat_templates.h"
#include "core/pool_manager.h"
#include "economy/game_action_manager.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/label.h"
#include "support/reward_scene.h"

namespace convoy {
namespace {

using platform::Vector3;
using Id = PoolEnums::PoolId;

using testing::Playing;

// Hands the combat recipes to the reward scene, so its pools can supply the effects spawned here.
struct FightScene : testing::RewardScene {
    FightScene() : RewardScene(CombatPoolRecipes()) {}
};

using Spawner = void (GameActionManager::*)(Vector3);
// Pairs each spawn method with the pool its effect must come from; a method wired to the wrong
// pool leaves the expected one with nothing playing.
const struct {
    Spawner spawn;
    Id pool;
} kBlasts[] = {
    {&GameActionManager::InstanceFxHitDamage, Id::FxExplodeNormalBullet},
    {&GameActionManager::InstanceFxExplodeVirus, Id::FxVirusExplode},
    {&GameActionManager::InstanceFxExplodeTrap, Id::FxTrapExplode},
    {&GameActionManager::InstanceFxExplodeRocket, Id::FxRocketExplode},
};

TEST(CombatFx, EachBlastFlaresAtThePointFadesAndGoesBack) {
    for (const auto& c : kBlasts) {
        SCOPED_TRACE(PoolEnums::PoolKey(c.pool));
        FightScene scene;
        const Vector3 at{2.0f, -1.0f, 0.0f};
        (scene.effects->*c.spawn)(at);
        const std::vector<CombatFx*> playing = Playing<CombatFx>(scene.world.engine, c.pool);
        ASSERT_EQ(playing.size(), 1U);
        CombatFx& blast = *playing.front();
        EXPECT_EQ(blast.transform().position(), at);
        const auto* picture = blast.getComponent<platform::SpriteRenderer>();
        ASSERT_NE(picture, nullptr);
        // Read before any time has run: full opacity and the starting scale must be set by the
        // spawn itself, not by the first update.
        EXPECT_FLOAT_EQ(picture->opacity, 1.0f);
        EXPECT_FLOAT_EQ(blast.transform().localScale().x, blast.motion.scaleFrom);

        // At nine tenths of its life the blast is still active, so its fade and growth can be
        // read; the further 0.5 s then takes it past the end.
        scene.Run(blast.motion.lifetime * 0.9f);
        EXPECT_LT(picture->opacity, 0.5f) << "fading at the end of its life";
        EXPECT_GT(blast.transform().localScale().x, blast.motion.scaleFrom) << "grown";
        scene.Run(0.5);
        EXPECT_TRUE(Playing<CombatFx>(scene.world.engine, c.pool).empty());
        EXPECT_GE(PoolManager::Instance()->IdleCount(c.pool), 1U);
    }
}

// A pooled effect is reused at once in a busy fight: it must not keep the fade or size of its last life.
TEST(CombatFx, AnEffectTakenAgainStartsAfresh) {
    FightScene scene;
    scene.effects->InstanceFxExplodeVirus({});
    CombatFx& blast = *Playing<CombatFx>(scene.world.engine, Id::FxVirusExplode).front();
    scene.Run(blast.motion.lifetime * 0.9f);
    // Switching the same object off and on stands for a return and a reuse, without depending on
    // which idle object the pool would hand out next.
    blast.sceneObject().setActive(false);
    blast.sceneObject().setActive(true);
    EXPECT_FLOAT_EQ(blast.getComponent<platform::SpriteRenderer>()->opacity, 1.0f);
    EXPECT_FLOAT_EQ(blast.transform().localScale().x, blast.motion.scaleFrom);
    // 0.9 and then 0.5 of a lifetime add up to 1.4 since the first spawn, so the effect is still
    // playing only if its age went back to zero.
    scene.Run(blast.motion.lifetime * 0.5f);
    EXPECT_FALSE(Playing<CombatFx>(scene.world.engine, Id::FxVirusExplode).empty()) << "a full life again";
}

TEST(CombatFx, ADamageNumberPopsRisesAUnitAndGoes) {
    const struct {
        void (*spawn)(Vector3, std::string_view);
        Id pool;
    } kNumbers[] = {
        {&CombatSpawns::InstanceFxTextDamage, Id::FxTextDamage},
        {&CombatSpawns::InstanceFxCritTextDamage, Id::FxTextCritDamage},
    };
    for (const auto& c : kNumbers) {
        SCOPED_TRACE(PoolEnums::PoolKey(c.pool));
        FightScene scene;
        c.spawn({1.0f, 2.0f, 0.0f}, "12.5K");
        const std::vector<CombatFx*> shown = Playing<CombatFx>(scene.world.engine, c.pool);
        ASSERT_EQ(shown.size(), 1U);
        CombatFx& number = *shown.front();
        const auto* text = number.getComponent<platform::Label>();
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->text(), "12.5K");
        EXPECT_EQ(text->space, platform::DrawSpace::World) << "drawn where the hit was";
        // The pop starts at half size and ends at full size.
        EXPECT_FLOAT_EQ(number.transform().localScale().x, 0.5f);

        // Stops 0.05 s before the end, while the number is still shown: from y 2 it should have
        // risen one unit, to about 3. The 0.1 s that follows carries it past its life.
        scene.Run(number.motion.lifetime - 0.05f);
        EXPECT_NEAR(number.transform().position().y, 3.0f, 0.15f);
        EXPECT_NEAR(number.transform().localScale().x, 1.0f, 0.05f);
        scene.Run(0.1);
        EXPECT_TRUE(Playing<CombatFx>(scene.world.engine, c.pool).empty());
    }
}

}  // namespace
}  // namespace convoy
