/*
 * Flies one pooled bullet from launch to impact. Init sets heading and step and arms it, and
 * Register puts it in the manager's list, whose tick then calls IUpdate for the sweep and move and
 * IRenderer to copy the result to the transform. A hit, a climb past the top or leaving the view
 * all end in ReturnToPool, after which only a new Init makes a struck bullet fly again.
 */
#include "combat/bullets_behaviour.h"

#include "combat/bullets_manager.h"
#include "combat/combat_spawns.h"
#include "combat/enemy_manager.h"
#include "combat/i_hit.h"
#include "core/contains.h"
#include "core/pool_extension.h"
#include "core/view_event.h"
#include "economy/application_manager.h"
#include "platform/engine.h"
#include "platform/physics/collider_2d.h"
#include "platform/services.h"

namespace convoy {

// Asks the enemy manager first, then walks from the struck object up through its parents, so the
// nearest receiver wins over one higher up.
IHit* FindHitReceiver(platform::SceneObject& struck) {
    if (const EnemyManager* enemies = EnemyManager::Instance()) {
        if (IHit* spawned = enemies->HitReceiverOn(struck)) return spawned;
    }
    for (platform::SceneObject* object = &struck; object != nullptr; object = object->parent()) {
        for (const auto& component : object->components()) {
            if (auto* receiver = dynamic_cast<IHit*>(component.get())) return receiver;
        }
    }
    return nullptr;
}

void BulletsBehaviour::Init(platform::Vector3 position_start, platform::Vector3 angle,
                            std::string_view tag_enemy, int level_weapon_updated) {
    position_ = position_start;
    rotation_ = angle.z;
    transform().setPosition(position_);
    transform().setRotation(rotation_);
    vectorForward_ = platform::RotatedZ({0.0F, 1.0F, 0.0F}, rotation_);
    const float speed = bulletsProperty_.SpeedMoving;
    // The step is in world units per tick, not per second: speed 10 with SpeedUpTimes 1 gives (10
    // + 10) * 0.02 = 0.4.
    speedMoving_ = (speed + Contains::SpeedUpTimes * speed) * StepPerSpeed;
    enemyTag_.assign(tag_enemy);
    levelWeapon_ = level_weapon_updated;
    // A reused bullet still holds the enemy of its last flight until this clears it.
    transformEnemy_ = {};
    isUpdate_ = true;
}

void BulletsBehaviour::Register() {
    if (isRegister_) return;
    BulletsManager* manager = BulletsManager::Instance();
    if (manager == nullptr) return;
    // Set only once a manager is found, so a call made without one can be repeated later.
    isRegister_ = true;
    manager->Register(*this);
}

void BulletsBehaviour::UnRegister() {
    if (!isRegister_) return;
    isRegister_ = false;
    if (BulletsManager* manager = BulletsManager::Instance()) manager->UnRegister(*this);
}

void BulletsBehaviour::awake() {
    if (auto* view = getComponent<ViewEvent>()) view->OnInVisible.Add([this] { ReturnToPool(); });
}

void BulletsBehaviour::onDisable() { UnRegister(); }

void BulletsBehaviour::IUpdate() {
    if (!isUpdate_) return;
    // Only enemies stop a bullet: a nearer collider of another kind must neither hide one nor swallow it.
    const auto hit =
        engine().physics().boxCast(platform::OnPlane(position_), boxCastSizeRenderer_, SweepAngle,
                                   {0.0F, 1.0F}, speedMoving_, platform::QueryFilter::tagged(enemyTag_));
    // The full step is taken even on a hit, so OnHit receives the end of this tick's path, not the
    // point of contact.
    position_ += vectorForward_ * speedMoving_;
    if (!hit) return;
    transformEnemy_ = hit->collider->sceneObject().ref();
    isUpdate_ = false;
    // Unregistering here makes the manager's tick skip IRenderer for this bullet. OnHit then runs
    // on a bullet already put away and works from the fields kept from the flight.
    ReturnToPool();
    OnHit(position_);
}

void BulletsBehaviour::IRenderer() {
    transform().setPosition(position_);
    transform().setRotation(rotation_);
    if (position_.y > TopOfPlay) ReturnToPool();
}

void BulletsBehaviour::OnHit(platform::Vector3 /*position_hit*/) {}

void BulletsBehaviour::ReturnToPool() {
    // Clears the registered flag first, so the UnRegister in onDisable finds nothing left to do.
    UnRegister();
    PoolExtension::SetPool(bulletsProperty_.BulletId, sceneObject());
}

// Stores the roll in hit_, which ShowDamageNumber reads: call this first for each hit, or the
// number shown is that of an earlier roll.
const HitDamage& BulletsBehaviour::ComputeDamage() {
    hit_ = ComputeHitDamage(bulletsProperty_, levelWeapon_, EquipmentBonus::FromContains(), platform::Dice());
    return hit_;
}

void BulletsBehaviour::ShowDamageNumber(platform::Vector3 position) const {
    ApplicationManager* application = ApplicationManager::Instance();
    const std::string text =
        application != nullptr ? application->AppendFromUnit(hit_.damage, hit_.damage_unit) : std::string();
    if (hit_.IsCritDamage) {
        CombatSpawns::InstanceFxCritTextDamage(position, text);
    } else {
        CombatSpawns::InstanceFxTextDamage(position, text);
    }
}

platform::SceneObject* BulletsBehaviour::EnemyHit() const { return transformEnemy_.get(); }

}  // namespace convoy
