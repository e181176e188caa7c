/*
 * Plays a pooled effect from activation to its return. onEnable restarts the countdown, update
 * moves the object and spends the time, and Show turns the age into scale and opacity.
 */
#include "combat/combat_fx.h"

#include <algorithm>

#include "core/pool_extension.h"
#include "platform/engine.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/text_label.h"

namespace convoy {

void CombatFx::awake() {
    // Resolved once: effects come out of their pools many times a second.
    picture_ = getComponent<platform::SpriteRenderer>();
    text_ = getComponent<platform::TextLabel>();
}

void CombatFx::onEnable() {
    remaining_ = motion.lifetime;
    // Drawn at age zero straight away, so a reused effect does not appear with the faded look its
    // last life ended on.
    Show(0.0F);
}

void CombatFx::update() {
    const float dt = engine().time().deltaTime();
    if (motion.risePerSecond != 0.0F) {
        platform::Vector3 position = transform().position();
        position.y += motion.risePerSecond * dt;
        transform().setPosition(position);
    }
    remaining_ -= dt;
    if (remaining_ <= 0.0F) {
        PoolExtension::SetPool(poolID, sceneObject());
        return;
    }
    Show(motion.lifetime - remaining_);
}

void CombatFx::Show(float age) {
    // A lifetime of zero counts as fully aged, which avoids dividing by zero.
    const float life = motion.lifetime > 0.0F ? std::clamp(age / motion.lifetime, 0.0F, 1.0F) : 1.0F;
    const float scale =
        motion.scaleFrom + (motion.scaleTo - motion.scaleFrom) * platform::Evaluate(motion.scaleEase, life);
    transform().setLocalScale({scale, scale, 1.0F});
    float opacity = 1.0F;
    // With fadeAfter 0.7, a life of 0.85 gives 1 - 0.15 / 0.3 = 0.5. At fadeAfter 1 the branch is
    // never entered, as life is clamped to 1, so the divisor cannot be zero.
    if (life > motion.fadeAfter) opacity = 1.0F - (life - motion.fadeAfter) / (1.0F - motion.fadeAfter);
    if (picture_ != nullptr) picture_->opacity = opacity;
    if (text_ != nullptr) text_->opacity = opacity;
}

}  // namespace convoy
