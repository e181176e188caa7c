#include "core/fx_moving.h"

#include <cmath>

#include "platform/engine.h"
#include "platform/random.h"
#include "platform/services.h"

namespace convoy {

void FxMoving::onEnable() {
    direction_ = platform::Dice().range(0, 2) == 0;
    position_.x = direction_ ? positionStart.x : positionEnd.x;
    RefreshY();
    position_.z = 0.0f;
    RefreshSpeed();
    SetFlip(direction_);
    SetPosition(position_);
}

void FxMoving::update() {
    const float step = engine().time().deltaTime() * speed_;
    position_.x += direction_ ? step : -step;
    // Past the end it simply turns: the overshoot of one frame is not worth a jump back.
    const bool arrived = direction_ ? position_.x >= positionEnd.x : position_.x <= positionStart.x;
    if (!arrived) return;
    direction_ = !direction_;
    RefreshY();
    SetFlip(direction_);
    RefreshSpeed();
    if (OnMovingEnd) OnMovingEnd();
}

void FxMoving::lateUpdate() { SetPosition(position_); }

void FxMoving::RefreshSpeed() { speed_ = platform::Dice().range(SlowestSpeed, FastestSpeed); }

void FxMoving::RefreshY() {
    position_.y = positionStart.y + platform::Dice().range(-offsetRandomDown.y, offsetRandomUp.y);
}

void FxMoving::SetFlip(bool towardsEnd) {
    // A 2D turn about the vertical axis is a mirror: the picture faces the other way, its tilt kept.
    platform::Vector3 scale = transform().localScale();
    scale.x = towardsEnd ? std::abs(scale.x) : -std::abs(scale.x);
    transform().setLocalScale(scale);
}

void FxMoving::SetPosition(platform::Vector3 position) {
    position_ = position;
    transform().setLocalPosition(position);
}

}  // namespace convoy
