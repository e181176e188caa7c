/*
 * Lays out a weapon's muzzles and fires volleys from them on a timer. Init must fill the muzzle
 * list before a volley can spawn anything; Active then starts the routine that waits, checks the
 * pause flag and calls Fire, until DeActive stops it.
 */
#include "combat/weapon_behaviour.h"

#include "combat/combat_spawns.h"
#include "core/contains.h"
#include "core/sound_manager_extension.h"
#include "platform/services.h"

namespace convoy {

void LayMuzzles(std::vector<MuzzlePoint>& points, int count) {
    points.clear();
    // Centres the row on the vehicle: three muzzles sit at minus one spacing, 0 and plus one
    // spacing. A count of 0 leaves the list empty.
    const float first = -0.5F * WeaponBehaviour::MuzzleSpacing * static_cast<float>(count - 1);
    for (int i = 0; i < count; ++i) {
        const float x = first + WeaponBehaviour::MuzzleSpacing * static_cast<float>(i);
        points.push_back({{x, WeaponBehaviour::MuzzleHeight, 0.0F}, 0.0F});
    }
}

WeaponBehaviour& MountWeapon(platform::Engine& engine, platform::SceneObject& vehicle) {
    return engine.createObject("Weapon", &vehicle).addComponent<WeaponBehaviour>();
}

// The fire routine's handle and the OnShooter callback are not copied, so a copy cannot stop the
// original's routine or call its listener.
WeaponBehaviour::WeaponBehaviour(const WeaponBehaviour& other)
    : ComponentOf(other),
      IShooter(other),
      transform_holder(other.transform_holder),
      max_angle_each_bullet(other.max_angle_each_bullet),
      min_angle_each_bullet(other.min_angle_each_bullet),
      enemy_Tag(other.enemy_Tag),
      WeaponProperty(other.WeaponProperty),
      weapon_level_updated(other.weapon_level_updated) {}

void WeaponBehaviour::Init(const WeaponData::WeaponProperty& weapon, std::string_view tag_enemy) {
    WeaponProperty = weapon;
    enemy_Tag.assign(tag_enemy);
    LayMuzzles(transform_holder, weapon.Muzzles);
}

void WeaponBehaviour::Active() {
    // A second routine would double the rate of fire and overwrite the handle needed to stop the
    // first.
    if (IsActiveShooter) return;
    IsActiveShooter = true;
    handleFire_ = startRoutine(FireRoutine());
}

void WeaponBehaviour::DeActive() {
    if (!IsActiveShooter) return;
    IsActiveShooter = false;
    stopRoutine(handleFire_);
    handleFire_ = {};
}

float WeaponBehaviour::FireInterval() const {
    // A FireRate of 0.5 seconds with SpeedUpTimes at 0.2 gives 0.4. It is worked out anew for each
    // wait, so a changed speed-up applies from the next one.
    return WeaponProperty.FireRate - Contains::SpeedUpTimes * WeaponProperty.FireRate;
}

platform::Routine WeaponBehaviour::FireRoutine() {
    // The first volley comes one interval after activation, not at once.
    while (IsActiveShooter) {
        co_await platform::WaitForSeconds{FireInterval()};
        // The timer keeps running during a pause, so firing resumes at the next interval's end.
        if (!IsPauseShooter) Fire();
    }
}

void WeaponBehaviour::Fire() {
    platform::Random& dice = platform::Dice();
    const int count = WeaponProperty.NumberBullets;
    // Symmetric about the muzzle's own angle, also for an even count.
    const float middle = 0.5F * static_cast<float>(count - 1);
    for (const MuzzlePoint& muzzle : transform_holder) {
        position_shooter = transform().transformPoint(muzzle.localPosition);
        const float step = dice.range(min_angle_each_bullet, max_angle_each_bullet);
        const float centre = muzzle.localAngle;
        for (int j = 0; j < count; ++j) {
            // Four bullets with a step of 10 leave at -15, -5, 5 and 15 around the centre.
            const float angle = centre + step * (static_cast<float>(j) - middle);
            CombatSpawns::InstanceBullets(WeaponProperty.Level, weapon_level_updated, position_shooter,
                                          enemy_Tag, {0.0F, 0.0F, angle});
        }
        CombatSpawns::InstanceMuzzle(position_shooter, {0.0F, 0.0F, centre});
    }
    if (OnShooter) OnShooter();
    SoundManagerExtension::PlayAudioSound(this, AudioEnums::SoundId::Shoot);
}

}  // namespace convoy
