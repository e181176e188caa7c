#include "combat/enemy_look.h"

#include <algorithm>
#include <cmath>

#include "platform/render/sprite_renderer.h"

namespace convoy {

void EnemyLook::Bind(platform::SpriteRenderer* sprite) {
    sprite_ = sprite;
    // The first spawn sees the template's size; later ones may find a flash's swell still on the picture.
    if (sprite_ != nullptr && !hasRest_) {
        restSize_ = sprite_->size;
        hasRest_ = true;
    }
    hitLeft_ = 0.0f;
    throbbing_ = false;
    throbTime_ = 0.0f;
    Apply();
}

void EnemyLook::PlayHit() {
    hitLeft_ = HitSeconds;
    Apply();
}

void EnemyLook::RestartThrob() {
    throbbing_ = true;
    throbTime_ = 0.0f;
    Apply();
}

void EnemyLook::Advance(float seconds) {
    hitLeft_ = std::max(0.0f, hitLeft_ - seconds);
    if (throbbing_) throbTime_ = std::fmod(throbTime_ + seconds, ThrobSeconds);
    Apply();
}

void EnemyLook::Apply() {
    if (sprite_ == nullptr) return;
    float swell = 0.0f;
    if (throbbing_) {
        // Swells at the beat and eases back, so a restart reads as a jolt.
        const float settle = 1.0f - throbTime_ / ThrobSeconds;
        swell += ThrobSwell * settle * settle * settle;
    }
    if (hitLeft_ > 0.0f) swell += HitSwell * hitLeft_ / HitSeconds;
    sprite_->size = {restSize_.x * (1.0f + swell), restSize_.y * (1.0f + swell)};
    sprite_->tint = hitLeft_ > 0.0f ? HitTint : platform::kWhite;
}

}  // namespace convoy
