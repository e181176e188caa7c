/*
 * Flies real bullets through a CombatScene and follows them from spawn to their return to the
 * pool. The scene has to exist before Fire is called, since the bullets come out of the pools it
 * registers. Tests then place colliders and step frames; HitRecorder lists show what was struck,
 * while the manager's count and the object's active state show whether a bullet is still flying.
 * Speed and heading are read straight from the bullet.
 */
#include "combat/bullets_behaviour.h"

#include <gtest/gtest.h>

#include "combat/combat_scene_fixture.h"
#include "combat/combat_spawns.h"
#include "combat/rock_bullet.h"
#include "core/pool_extension.h"
#include "platform/render/camera_rig.h"
#include "platform/render/renderer_visibility.h"
#include "platform/render/sprite_renderer.h"

namespace convoy {
namespace {

using platform::Vector3;
using testing::CombatScene;
using testing::HitRecorder;

constexpr int kNormalLevel = 1;
// At this level the spawner hands out a RockBullet, which the blast test confirms with a cast
// before relying on it.
constexpr int kRocketLevel = 5;

// The angle travels as the z part of the turn, in degrees: 0 flies straight up and 90 flies left.
BulletsBehaviour& Fire(int level, Vector3 from, float angle = 0.0F) {
    BulletsBehaviour* bullet = CombatSpawns::InstanceBullets(level, 0, from, "Enemy", {0, 0, angle});
    EXPECT_NE(bullet, nullptr);
    return *bullet;
}

TEST(Bullets, ABulletFliesUpHitsTheEnemyOnceAndGoesBackToItsPool) {
    CombatScene scene;
    HitRecorder& enemy = scene.AddEnemy({0, 4, 0});
    BulletsBehaviour& bullet = Fire(kNormalLevel, {0, 0, 0});
    EXPECT_EQ(scene.bullets().size_bullets(), 1);

    // 120 frames of 1/60 s give two seconds of flight, and running on after the impact would
    // expose a second hit.
    scene.Run(120);

    ASSERT_EQ(enemy.hits.size(), 1u);
    EXPECT_GT(enemy.hits[0].damage, 0.0);
    EXPECT_EQ(scene.bullets().size_bullets(), 0);
    // The reference stays usable after the flight because going back to the pool switches the
    // object off instead of destroying it, so the last hit can still be read.
    EXPECT_FALSE(bullet.sceneObject().activeSelf());
    EXPECT_EQ(bullet.LastHit().damage, enemy.hits[0].damage);
}

TEST(Bullets, OtherCollidersNeitherHideAnEnemyNorSwallowTheBullet) {
    struct Case {
        const char* tag;
        const char* why;
    };
    const Case cases[] = {
        {"DeathBox", "a trigger area of another tag"},
        {"Untagged", "an untagged collider"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        CombatScene scene;
        // The enemy sits inside the other collider, which is always the nearer one there.
        scene.AddCollider({0, 4, 0}, c.tag, {3, 2});
        HitRecorder& enemy = scene.AddEnemy({0, 4.5F, 0});
        Fire(kNormalLevel, {0, 0, 0});

        scene.Run(120);

        EXPECT_EQ(enemy.hits.size(), 1u);
        EXPECT_EQ(scene.bullets().size_bullets(), 0);
    }
}

// A missed bullet goes back to its pool once its sprite leaves the camera's view, or at the top of play
// when the view reaches higher than that.
TEST(Bullets, AMissedBulletLeavesWithItsSpriteOutOfViewOrAtTheTopOfPlay) {
    // The view's half height decides which limit comes first. At 8 the bullet is out of view
    // before it reaches TopOfPlay; at 14 it passes TopOfPlay while still in view, which is what
    // overTheTop marks.
    struct Case {
        float shownHalfHeight;
        float angle;
        bool overTheTop;
        const char* why;
    };
    const Case cases[] = {
        {8.0F, 0.0F, false, "straight up, out over the top edge of the view"},
        {8.0F, 60.0F, false, "turned, out through the left side"},
        {14.0F, 0.0F, true, "a view taller than play: the top of play stops it"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        CombatScene scene;
        // CombatScene creates no camera rig, so each case brings its own with the height under
        // test.
        scene.engine().createObject("Main Camera").addComponent<platform::CameraRig>(c.shownHalfHeight);
        // Stands at x 3, clear of both paths: one goes straight up at x 0, the other turns to the
        // left.
        HitRecorder& enemy = scene.AddEnemy({3, 4, 0});
        BulletsBehaviour& bullet = Fire(kNormalLevel, {0, 0, 0}, c.angle);

        scene.Run(5);
        EXPECT_EQ(scene.bullets().size_bullets(), 1) << "still in flight";
        const auto* sprite = bullet.getComponent<platform::SpriteRenderer>();
        const platform::Camera2D camera = platform::MainCamera(scene.engine());
        // The cap of 300 frames, five seconds, makes a bullet that never leaves fail the checks
        // below instead of looping for ever. Each pass looks at the state the previous frame left,
        // so a bullet that is both active and out of view fails at once.
        for (int frame = 0; frame < 300 && bullet.sceneObject().activeSelf(); ++frame) {
            EXPECT_TRUE(platform::OnScreen(*sprite, camera)) << "still out a frame after it left the view";
            scene.Run(1);
        }

        EXPECT_TRUE(enemy.hits.empty());
        EXPECT_EQ(scene.bullets().size_bullets(), 0);
        EXPECT_FALSE(bullet.sceneObject().activeSelf());
        // The switched-off bullet keeps its last position, so sprite and position still tell where
        // the flight ended.
        EXPECT_EQ(platform::OnScreen(*sprite, camera), c.overTheTop)
            << "out of view, unless play ended first";
        EXPECT_EQ(bullet.Position().y > BulletsBehaviour::TopOfPlay, c.overTheTop);
    }
}

TEST(Bullets, SpeedUpMovesBulletsAQuarterFurtherPerTickFromTheirSpawnOn) {
    CombatScene scene;
    BulletsBehaviour& before = Fire(kNormalLevel, {0, 0, 0});
    // Changed between the two spawns on purpose: the first bullet must keep the plain speed, which
    // shows that a boost does not reach bullets already in flight. The scene's destructor sets it
    // back to 0 for the next test.
    Contains::SpeedUpTimes = 0.25F;
    BulletsBehaviour& after = Fire(kNormalLevel, {1, 0, 0});

    const float base = before.BulletsProperty().SpeedMoving * BulletsBehaviour::StepPerSpeed;
    EXPECT_FLOAT_EQ(before.SpeedMoving(), base);
    EXPECT_FLOAT_EQ(after.SpeedMoving(), base * 1.25F);
    // One direct tick instead of engine frames, so the distance from y 0 is exactly one step of
    // the boosted speed.
    scene.bullets().Tick();
    EXPECT_FLOAT_EQ(after.Position().y, base * 1.25F);
}

TEST(Bullets, AnAngledBulletHeadsAlongItsTurn) {
    CombatScene scene;
    BulletsBehaviour& bullet = Fire(kNormalLevel, {0, 0, 0}, 90.0F);
    // Turning up, (0, 1), by 90 degrees counter-clockwise gives (-1, 0). The tolerance absorbs the
    // rounding of the trigonometry.
    EXPECT_NEAR(bullet.Forward().x, -1.0F, 1e-6F) << "a positive turn is counter-clockwise, to the left";
    EXPECT_NEAR(bullet.Forward().y, 0.0F, 1e-6F);
}

TEST(Bullets, ARocketBlastHitsEveryEnemyInsideWithOneRoll) {
    CombatScene scene;
    HitRecorder& struck = scene.AddEnemy({0, 3, 0});
    HitRecorder& beside = scene.AddEnemy({0.9F, 3.4F, 0});
    // Three units to the side of the struck enemy and outside the blast, while the one beside it
    // is about 0.98 away, from offsets of 0.9 and 0.4.
    HitRecorder& far = scene.AddEnemy({3, 3, 0});
    scene.AddCollider({-0.5F, 3.2F, 0}, "DeathBox");
    BulletsBehaviour& rocket = Fire(kRocketLevel, {0, 0, 0});
    ASSERT_NE(dynamic_cast<RockBullet*>(&rocket), nullptr);

    scene.Run(120);

    ASSERT_EQ(struck.hits.size(), 1u);
    ASSERT_EQ(beside.hits.size(), 1u);
    // Equal damage on both shows that the blast rolls once and shares the result, rather than
    // rolling for each enemy.
    EXPECT_EQ(struck.hits[0].damage, beside.hits[0].damage);
    EXPECT_TRUE(far.hits.empty());
}

TEST(Bullets, AnEmptyPoolSpawnsNothing) {
    CombatScene scene;
    PoolManager::Instance()->RemovePoolKeys(BulletPoolOfLevel(kNormalLevel), true);
    scene.engine().findObjectOfType<PoolRegister>()->sceneObject().destroy();
    scene.Run(1);
    // With the pool's keys and its register both gone, the spawner must answer null, and no
    // half-made bullet may be left in the manager.
    EXPECT_EQ(CombatSpawns::InstanceBullets(kNormalLevel, 0, {}, "Enemy", {}), nullptr);
    EXPECT_EQ(scene.bullets().size_bullets(), 0);
}

}  // namespace
}  // namespace convoy
