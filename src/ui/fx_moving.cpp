/*
 * Moves a position between the path's two ends and writes it to the element's UiRect in
 * lateUpdate, after update has advanced it. Enabling draws the side, height and speed; each turn
 * draws a new height and speed.
 */
#include "ui/fx_moving.h"

#include "platform/engine.h"
#include "platform/ui/ui_rect.h"

namespace convoy {

void FxMoving::onEnable() {
    direction_ = dice_.range(0, 2) == 0;
    position_ = {direction_ ? path_.start.x : path_.end.x, 0.0f, 0.0f};
    RefreshY();
    RefreshSpeed();
    Apply();
}

void FxMoving::RefreshSpeed() { speed_ = dice_.range(SlowestSpeed, FastestSpeed); }

void FxMoving::RefreshY() {
    position_.y = path_.start.y + dice_.range(-path_.randomDown.y, path_.randomUp.y);
    position_.z = 0.0f;
}

void FxMoving::update() {
    const float step = static_cast<float>(engine().time().deltaTime()) * speed_;
    position_.x += direction_ ? step : -step;
    // Needs start.x below end.x: otherwise a crossing would count as ended on its first frame.
    const bool turned = direction_ ? position_.x >= path_.end.x : position_.x <= path_.start.x;
    if (!turned) return;
    // Past the end it flies on from where it got to: the next crossing starts a little short.
    direction_ = !direction_;
    RefreshY();
    RefreshSpeed();
    // Raised last, so listeners already see the next crossing's direction, height and speed.
    OnMovingEnd.Raise();
}

void FxMoving::lateUpdate() { Apply(); }

void FxMoving::Apply() {
    if (auto* rect = getComponent<platform::UiRect>())
        rect->anchoredPosition = {position_.x * path_.pixelsPerUnit, position_.y * path_.pixelsPerUnit};
}

}  // namespace convoy
