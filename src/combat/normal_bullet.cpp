/*
 * Computes the damage once and passes it to the struck enemy if there is one with a hit receiver;
 * the number, spark and sound follow whether or not anything received it.
 */
#include "combat/normal_bullet.h"

#include "combat/i_hit.h"
#include "core/sound_manager_extension.h"
#include "economy/game_action_manager.h"

namespace convoy {

void NormalBullet::OnHit(platform::Vector3 position_hit) {
    const HitDamage& hit = ComputeDamage();
    if (platform::SceneObject* enemy = EnemyHit()) {
        if (IHit* receiver = FindHitReceiver(*enemy)) receiver->OnHit(hit.damage, hit.damage_unit);
    }
    ShowDamageNumber(position_hit);
    if (GameActionManager* actions = GameActionManager::Instance())
        actions->InstanceFxHitDamage(position_hit);
    SoundManagerExtension::PlayAudioSound(this, AudioEnums::SoundId::FxHitEnemy);
}

}  // namespace convoy
