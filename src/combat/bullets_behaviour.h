#pragma once

#include <string>
#include <string_view>

#include "combat/hit_damage.h"
#include "combat/i_bullets.h"
#include "economy/bullet_data_group.h"
#include "platform/component.h"
#include "platform/object_ref.h"
#include "platform/vector2.h"
#include "platform/vector3.h"

namespace convoy {

class IHit;

// A bullet in flight. It sweeps its box up the screen over exactly the distance it moves each tick, so it
// cannot pass through an enemy between two ticks, and it only ever strikes colliders with the enemy tag:
// anything else in the way is flown through. Each kind decides what a hit does.
class BulletsBehaviour : public platform::Component, public IBullets {
  public:
    // Bullets only ever go up the screen; past this height nothing is left to hit.
    static constexpr float TopOfPlay = 11.0F;
    static constexpr float StepPerSpeed = 0.02F;
    // The swept box lies across the flight.
    static constexpr float SweepAngle = 90.0F;

    // Places the bullet at its start, heading along the start angles' z turn, and arms it.
    void Init(platform::Vector3 position_start, platform::Vector3 angle, std::string_view tag_enemy,
              int level_weapon_updated);

    void Register() override;
    void UnRegister() override;
    void IUpdate() override;
    void IRenderer() override;
    // What a hit does where the bullet ended.
    virtual void OnHit(platform::Vector3 position_hit);

    const BulletsData& BulletsProperty() const { return bulletsProperty_; }
    bool IsUpdate() const { return isUpdate_; }
    bool IsRegister() const { return isRegister_; }
    platform::Vector3 Position() const { return position_; }
    platform::Vector3 Forward() const { return vectorForward_; }
    float SpeedMoving() const { return speedMoving_; }
    const HitDamage& LastHit() const { return hit_; }

  protected:
    explicit BulletsBehaviour(const BulletsData& data)
        : bulletsProperty_(data), boxCastSizeRenderer_{data.BoxCastWidth, data.BoxCastHeight} {}
    BulletsBehaviour(const BulletsBehaviour& other)
        : Component(other),
          IBullets(other),
          bulletsProperty_(other.bulletsProperty_),
          boxCastSizeRenderer_(other.boxCastSizeRenderer_) {}

    // A bullet whose sprite leaves the camera's view goes back to its pool (its object's ViewEvent says so).
    void awake() override;
    // A bullet put away by anyone leaves the manager, so no tick reaches a pooled bullet.
    void onDisable() override;

    // Rolls this hit's damage from the kind, the upgrades and the equipment.
    const HitDamage& ComputeDamage();
    // Shows the hit's number at a place, in the critical or the normal style.
    void ShowDamageNumber(platform::Vector3 position) const;
    // The enemy the last sweep struck; none once it is gone.
    platform::SceneObject* EnemyHit() const;
    const std::string& EnemyTag() const { return enemyTag_; }

  private:
    void ReturnToPool();

    BulletsData bulletsProperty_;
    platform::Vector2 boxCastSizeRenderer_;
    bool isUpdate_ = false;
    bool isRegister_ = false;
    platform::Vector3 position_;
    float rotation_ = 0.0F;
    platform::Vector3 vectorForward_{0.0F, 1.0F, 0.0F};
    float speedMoving_ = 0.0F;
    platform::ObjectRef<platform::SceneObject> transformEnemy_;
    std::string enemyTag_;
    int levelWeapon_ = 0;
    HitDamage hit_;
};

// What a struck object takes the damage through: its own IHit, or its holder's when the collider sits on a
// child; none when neither has one.
IHit* FindHitReceiver(platform::SceneObject& struck);

}  // namespace convoy
