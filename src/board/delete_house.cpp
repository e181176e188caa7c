/*
 * Measures the delete house once, then answers whether a point lies over it and runs its breathing
 * while a drag is on. Measure has to come before Arm, since the resting scale it stores is what
 * the breathing starts from and what Disarm restores.
 */
#include "board/delete_house.h"

#include "core/durations.h"
#include "platform/engine.h"
#include "platform/render/sprite_renderer.h"

namespace convoy {

void DeleteHouse::Measure(platform::SceneObject* house, platform::Vector3 pictureSize) {
    house_ = house;
    if (house_ == nullptr) return;
    const platform::Transform& transform = house_->transform();
    const platform::Vector3 scale = transform.lossyScale();
    width_ = pictureSize.x * scale.x;
    height_ = pictureSize.y * scale.y;
    position_ = transform.position();
    scale_ = transform.localScale();
}

// Arms even when deleting is not allowed; the caller checks that again on release.
void DeleteHouse::Arm(bool canDelete) {
    armed_ = true;
    Show(canDelete);
    if (house_ == nullptr) return;
    // The house breathes while it can take a vehicle.
    house_->engine()
        .tweens()
        .scale(*house_, scale_ * Breath, Durations::DurationScale)
        .setLoops(-1, platform::LoopType::Yoyo);
}

void DeleteHouse::Disarm() {
    armed_ = false;
    if (house_ == nullptr) return;
    // The endless tween must end first, or it would overwrite the restored scale.
    house_->engine().tweens().killTweensOf(*house_);
    house_->transform().setLocalScale(scale_);
}

// A house 1.2 wide at x = −3.4 takes points between −4.0 and −2.8.
bool DeleteHouse::Contains(platform::Vector3 position) const {
    return position.x > position_.x - width_ / 2.0f && position.x < position_.x + width_ / 2.0f &&
           position.y > position_.y - height_ / 2.0f && position.y < position_.y + height_ / 2.0f;
}

void DeleteHouse::Show(bool canDelete) const {
    if (house_ == nullptr) return;
    if (auto* sprite = house_->getComponent<platform::SpriteRenderer>()) sprite->setEnabled(canDelete);
}

}  // namespace convoy
