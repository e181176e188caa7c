/*
 * Gathers the tagged colliders around the strike point, gives each active one the same damage and
 * its own number, then plays one explosion for the whole blast.
 */
#include "combat/rock_bullet.h"

#include "combat/i_hit.h"
#include "core/sound_manager_extension.h"
#include "economy/game_action_manager.h"
#include "platform/engine.h"
#include "platform/physics/collider_2d.h"

namespace convoy {

void RockBullet::OnHit(platform::Vector3 position_hit) {
    engine().physics().overlapCircle(platform::OnPlane(position_hit), size_explode, overlaps_,
                                     platform::QueryFilter::tagged(EnemyTag()));
    // Computed once, ahead of the loop, so the result does not depend on how many enemies were
    // caught.
    const HitDamage& hit = ComputeDamage();
    for (platform::Collider2D* collider : overlaps_) {
        platform::SceneObject& enemy = collider->sceneObject();
        // An earlier enemy's break may have put this one away already.
        if (!enemy.activeInHierarchy()) continue;
        if (IHit* receiver = FindHitReceiver(enemy)) receiver->OnHit(hit.damage, hit.damage_unit);
        // The number stands at the enemy, not at the centre of the blast.
        ShowDamageNumber(enemy.transform().position());
    }
    if (GameActionManager* actions = GameActionManager::Instance())
        actions->InstanceFxExplodeRocket(position_hit);
    SoundManagerExtension::PlayAudioSound(this, AudioEnums::SoundId::FxRocketExplode);
}

}  // namespace convoy
