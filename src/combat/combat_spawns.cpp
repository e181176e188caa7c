/*
 * Takes bullets, flashes and damage numbers out of their pools still inactive, sets them up and
 * only then activates them. That order matters because activation starts an effect's life, and it
 * should begin in the right place with the right text. An empty pool ends the spawn quietly.
 */
#include "combat/combat_spawns.h"

#include "combat/bullets_behaviour.h"
#include "core/pool_extension.h"
#include "economy/game_data.h"
#include "platform/ui/label.h"

namespace convoy {
namespace {

using PoolId = PoolEnums::PoolId;

platform::SceneObject* Place(PoolId pool, platform::Vector3 position, float angle) {
    platform::SceneObject* fx = PoolExtension::GetPool(pool, false);
    if (fx == nullptr) return nullptr;
    fx->transform().setPosition(position);
    fx->transform().setRotation(angle);
    return fx;
}

void Show(PoolId pool, platform::Vector3 position, float angle) {
    if (platform::SceneObject* fx = Place(pool, position, angle)) fx->setActive(true);
}

void ShowText(PoolId pool, platform::Vector3 position, std::string_view value) {
    platform::SceneObject* fx = Place(pool, position, 0.0F);
    if (fx == nullptr) return;
    if (auto* number = fx->getComponent<platform::Label>()) number->setText(value);
    fx->setActive(true);
}

}  // namespace

// Two levels play different parts: `level` picks the table row and with it the pool, while
// `level_weapon` is only handed to the bullet for its damage roll.
BulletsBehaviour* CombatSpawns::InstanceBullets(int level, int level_weapon, platform::Vector3 position_start,
                                                std::string_view tag_enemy, platform::Vector3 angle) {
    const GameData* data = GameData::Instance();
    if (data == nullptr) return nullptr;
    const PoolId pool = data->BulletsData.GetBullets(level).BulletId;
    platform::SceneObject* object = PoolExtension::GetPool(pool, false);
    if (object == nullptr) return nullptr;
    auto* bullet = object->getComponent<BulletsBehaviour>();
    if (bullet == nullptr) {
        // A pool filled with something else: give it back rather than fly a bullet-less object.
        PoolExtension::SetPool(pool, *object);
        return nullptr;
    }
    // Init comes before Register and activation, so the manager's first tick finds the bullet
    // armed at its new start rather than where its last flight ended.
    bullet->Init(position_start, angle, tag_enemy, level_weapon);
    bullet->Register();
    object->setActive(true);
    return bullet;
}

void CombatSpawns::InstanceMuzzle(platform::Vector3 position, platform::Vector3 localEulerAngles) {
    // Only the z turn is used, as the flash lies flat in the play plane.
    Show(PoolId::Muzzle, position, localEulerAngles.z);
}

void CombatSpawns::InstanceFxTextDamage(platform::Vector3 position, std::string_view value) {
    ShowText(PoolId::FxTextDamage, position, value);
}

void CombatSpawns::InstanceFxCritTextDamage(platform::Vector3 position, std::string_view value) {
    ShowText(PoolId::FxTextCritDamage, position, value);
}

}  // namespace convoy
