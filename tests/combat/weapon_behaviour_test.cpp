/*
 * Checks a weapon that fires volleys on a timer: each muzzle sends out a fan of bullets, a flash
 * comes from the pool and a callback runs. Some tests call Fire directly and look at the bullets,
 * others activate the weapon and count volleys as game time passes. The timing checks sit about
 * 0.05 s before or after a due volley, so frame rounding cannot tip them.
 */
#include "combat/weapon_behaviour.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "combat/bullets_behaviour.h"
#include "combat/combat_scene_fixture.h"

namespace convoy {
namespace {

using testing::CombatScene;

// A weapon on a vehicle at the origin, with a fixed angle step so fans are predictable.
struct WeaponScene : CombatScene {
    explicit WeaponScene(int numberBullets = 1, float fireRate = 1.0F, int muzzles = 1) {
        weapon = &engine().createObject("vehicle").addComponent<WeaponBehaviour>();
        weapon->Init({1, fireRate, numberBullets, muzzles}, "Enemy");
        weapon->min_angle_each_bullet = 10.0F;
        weapon->max_angle_each_bullet = 10.0F;
        // Counts volleys and not bullets, so the timing tests do not depend on the size of the
        // fan.
        weapon->OnShooter = [this] { ++volleys; };
    }
    // Game seconds in 1/100 s frames.
    void RunSeconds(double seconds) {
        // Rounding matters because a product such as 0.95 x 100 may land just below 95, and a
        // plain cast would then lose a frame.
        for (int i = 0; i < static_cast<int>(std::lround(seconds * 100)); ++i) engine().step(0.01);
    }
    std::vector<float> LiveAngles() {
        std::vector<float> angles;
        for (auto* bullet : engine().findObjectsOfType<BulletsBehaviour>()) {
            // Measures from straight up, positive to the left: a forward of (0, 1) gives 0 degrees
            // and (-1, 0) gives 90.
            angles.push_back(std::atan2(-bullet->Forward().x, bullet->Forward().y) * 180.0F / 3.14159265F);
        }
        return angles;
    }
    WeaponBehaviour* weapon = nullptr;
    int volleys = 0;
};

TEST(WeaponBehaviour, FansAreSymmetricAboutTheMuzzleAngle) {
    struct Case {
        int numberBullets;
        std::vector<float> angles;
        const char* why;
    };
    const Case cases[] = {
        {1, {0.0F}, "one bullet along the muzzle's own angle"},
        {2, {-5.0F, 5.0F}, "two bullets half a step either side"},
        {3, {-10.0F, 0.0F, 10.0F}, "three bullets a step apart"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        WeaponScene scene(c.numberBullets);
        scene.weapon->Fire();
        std::vector<float> angles = scene.LiveAngles();
        ASSERT_EQ(angles.size(), c.angles.size());
        // The engine's search order is no part of the check, so the angles are sorted before being
        // compared pair by pair.
        std::sort(angles.begin(), angles.end());
        for (std::size_t i = 0; i < angles.size(); ++i) EXPECT_NEAR(angles[i], c.angles[i], 1e-3F);
    }
}

TEST(WeaponBehaviour, EveryMuzzleFiresItsFanFromItsOwnPlace) {
    WeaponScene scene(3, 1.0F, 2);
    scene.weapon->Fire();
    EXPECT_EQ(scene.bullets().size_bullets(), 6);
    std::vector<float> xs;
    for (auto* bullet : scene.engine().findObjectsOfType<BulletsBehaviour>())
        xs.push_back(bullet->Position().x);
    // No frame runs after Fire, so the bullets still stand at their muzzles and x can be compared
    // exactly. Two muzzles sit half a spacing to either side of the vehicle, with three bullets
    // each.
    EXPECT_EQ(std::count(xs.begin(), xs.end(), -WeaponBehaviour::MuzzleSpacing / 2), 3);
    EXPECT_EQ(std::count(xs.begin(), xs.end(), WeaponBehaviour::MuzzleSpacing / 2), 3);
}

TEST(WeaponBehaviour, AVolleyWithoutBulletsStillFlashesCallsBackAndSounds) {
    WeaponScene scene(0);
    const auto flashesBefore = PoolManager::Instance()->IdleCount(PoolEnums::PoolId::Muzzle);
    scene.weapon->Fire();
    EXPECT_EQ(scene.bullets().size_bullets(), 0);
    EXPECT_EQ(scene.volleys, 1);
    // One idle flash fewer in the pool means one was taken, even though no bullet left.
    EXPECT_EQ(PoolManager::Instance()->IdleCount(PoolEnums::PoolId::Muzzle), flashesBefore - 1);
}

TEST(WeaponBehaviour, TheFirstVolleyComesOneIntervalAfterActivation) {
    WeaponScene scene;
    scene.weapon->Active();
    scene.RunSeconds(0.95);
    EXPECT_EQ(scene.volleys, 0);
    scene.RunSeconds(0.1);
    EXPECT_EQ(scene.volleys, 1);
    scene.RunSeconds(1.0);
    EXPECT_EQ(scene.volleys, 2);
}

TEST(WeaponBehaviour, APausedWeaponKeepsItsRhythmAndFiresAtTheEndOfTheRunningInterval) {
    WeaponScene scene;
    scene.weapon->Active();
    scene.RunSeconds(0.5);
    scene.weapon->Pause();
    scene.RunSeconds(1.0);  // t = 1.5: the volley at 1.0 was held back
    EXPECT_EQ(scene.volleys, 0);
    // The timer kept running during the pause, so the next volley is due at 2.0 and not one second
    // after resuming.
    scene.weapon->Resume();
    scene.RunSeconds(0.45);  // t = 1.95
    EXPECT_EQ(scene.volleys, 0) << "resuming does not fire at once";
    scene.RunSeconds(0.1);  // t = 2.05
    EXPECT_EQ(scene.volleys, 1);
}

TEST(WeaponBehaviour, ASpeedUpShortensTheNextWaitToThreeQuarters) {
    WeaponScene scene;
    scene.weapon->Active();
    Contains::SpeedUpTimes = 0.25F;
    // The wait already running keeps its length; the next one is 0.75 s.
    scene.RunSeconds(1.05);
    EXPECT_EQ(scene.volleys, 1);
    // The volleys fall at 1.0 and 1.75 s, so by 1.8 s there are two. At the old pace the second
    // would come only at 2.0.
    scene.RunSeconds(0.75);
    EXPECT_EQ(scene.volleys, 2);
    EXPECT_FLOAT_EQ(scene.weapon->FireInterval(), 0.75F);
}

TEST(WeaponBehaviour, DeactivatingStopsFiringAndPuttingAwayAllowsAFreshStart) {
    WeaponScene scene;
    scene.weapon->Active();
    scene.weapon->DeActive();
    scene.RunSeconds(2.0);
    EXPECT_EQ(scene.volleys, 0);

    scene.weapon->Active();
    // Switching the object off ends its routine. The active flag has to drop with it, or the
    // weapon would claim to be firing with nothing behind the claim.
    scene.weapon->sceneObject().setActive(false);
    EXPECT_FALSE(scene.weapon->IsActiveShooter) << "its routine went with the object";
    scene.weapon->sceneObject().setActive(true);
    scene.weapon->Active();
    scene.RunSeconds(1.05);
    // Exactly one volley also shows that neither of the earlier routines is still counting beside
    // the new one.
    EXPECT_EQ(scene.volleys, 1);
}

}  // namespace
}  // namespace convoy
