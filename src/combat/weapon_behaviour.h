#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "combat/i_shooter.h"
#include "economy/weapon_data.h"
#include "platform/component.h"
#include "platform/engine.h"
#include "platform/routine.h"
#include "platform/vector3.h"

namespace convoy {

// Where a volley leaves the vehicle: a point in the vehicle's own frame and the turn of its fan's centre.
struct MuzzlePoint {
    platform::Vector3 localPosition;
    float localAngle = 0.0F;
};

// The gun on a vehicle. While active it fires one volley per interval; a paused weapon keeps its rhythm but
// fires nothing, so resuming fires at the end of the interval already running.
class WeaponBehaviour : public platform::ComponentOf<WeaponBehaviour>, public IShooter {
  public:
    static constexpr float DefaultMaxAngle = 15.0F;
    static constexpr float DefaultMinAngle = 5.0F;
    // Muzzles sit at the vehicle's nose, side by side when it carries two or more.
    static constexpr float MuzzleHeight = 0.4F;
    static constexpr float MuzzleSpacing = 0.4F;

    WeaponBehaviour() = default;
    // A copy keeps the layout and the record, not the original's run state or its vehicle's callback.
    WeaponBehaviour(const WeaponBehaviour& other);

    // Stores the record and the tag, and lays out the record's muzzle points.
    void Init(const WeaponData::WeaponProperty& weapon, std::string_view tag_enemy);
    void Active() override;
    void DeActive() override;
    void Pause() override { IsPauseShooter = true; }
    void Resume() override { IsPauseShooter = false; }
    // One volley now: a fan of bullets and a flash from every muzzle, then the callback and the sound.
    void Fire() override;
    void RefreshLevelUpdated(int level_updated) { weapon_level_updated = level_updated; }

    // The seconds to the next volley, read afresh before every wait so a speed-up shows at once.
    float FireInterval() const;

    std::vector<MuzzlePoint> transform_holder;
    float max_angle_each_bullet = DefaultMaxAngle;
    float min_angle_each_bullet = DefaultMinAngle;
    std::function<void()> OnShooter;
    bool IsActiveShooter = false;
    bool IsPauseShooter = false;
    std::string enemy_Tag;
    WeaponData::WeaponProperty WeaponProperty;
    platform::Vector3 position_shooter;
    int weapon_level_updated = 0;

  protected:
    // Put away with its vehicle: the routine is gone, so the weapon must read as inactive.
    void onDisable() override { DeActive(); }

  private:
    platform::Routine FireRoutine();

    platform::RoutineHandle handleFire_;
};

// Muzzle points for a vehicle carrying `count` of them, centred on its nose, all aiming straight up.
void LayMuzzles(std::vector<MuzzlePoint>& points, int count);

// Fits a vehicle template with its gun: a child object carrying the weapon, copied with every vehicle the
// pools make, so each vehicle drives a weapon of its own.
WeaponBehaviour& MountWeapon(platform::Engine& engine, platform::SceneObject& vehicle);

}  // namespace convoy
