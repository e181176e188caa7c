/*
 * Small helpers for the shop's decoration: a chance, a shake and two bursts. Both bursts find
 * their place through ShopWorldPosition and are skipped when the element or the effects manager is
 * absent.
 */
#include "features/shop_fx.h"

#include "core/audio_enums.h"
#include "core/contains.h"
#include "core/durations.h"
#include "core/sound_manager_extension.h"
#include "core/vector.h"
#include "economy/game_action_manager.h"
#include "platform/engine.h"
#include "platform/random.h"
#include "platform/render/camera_rig.h"
#include "platform/ui/ui_rect.h"

namespace convoy {

bool ShopChance(float probability) {
    // Made at the first call and kept, so all callers draw from one sequence.
    static platform::Random dice;
    return dice.range(0.0f, 1.0f) < probability;
}

platform::Vector3 ShopWorldPosition(const platform::SceneObject& element) {
    const platform::UiRect* rect = platform::NearestUiRect(element);
    if (rect == nullptr) return element.transform().position();
    // The rect's centre is a screen point, so the main camera has to convert it before an effect
    // can be placed there.
    const platform::Vec2 world =
        platform::MainCamera(element.engine()).screenToWorld(rect->screenRect().centre());
    return {world.x, world.y, 0.0f};
}

void ShopShake(platform::SceneObject& target) {
    platform::TweenRunner& tweens = target.engine().tweens();
    // Running tweens are finished first, so a quick second shake starts from the resting scale and
    // not from a half-punched one.
    tweens.completeTweensOf(target);
    tweens.punchScale(target, Vector::Vector3One * Contains::ShakeScale, Durations::DurationShake, 10, 0.5f);
}

void ShopTapAt(const platform::SceneObject* element) {
    GameActionManager* effects = GameActionManager::Instance();
    if (effects != nullptr && element != nullptr) effects->InstanceFxTap(ShopWorldPosition(*element));
}

void ShopLevelUpAt(const platform::SceneObject* element) {
    GameActionManager* effects = GameActionManager::Instance();
    if (effects != nullptr && element != nullptr) effects->InstanceFxLevelUp(ShopWorldPosition(*element));
    // Outside the check, so the sound plays even when no burst can be shown.
    SoundManagerExtension::PlayAudioSound(nullptr, AudioEnums::SoundId::UpgradeLevelUp);
}

}  // namespace convoy
