/*
 * Keeps the physics world's record of a collider in step with the component: enabling adds it,
 * disabling removes it, and a setter stores its value before asking for a refresh. The outline is
 * computed from the current transform on request.
 */
#include "platform/physics/collider_2d.h"

#include <algorithm>
#include <cmath>

#include "platform/engine.h"

namespace convoy::platform {

void Collider2D::setTrigger(bool trigger) {
    trigger_ = trigger;
    reshaped();
}

void Collider2D::setOffset(Vector2 offset) {
    offset_ = offset;
    reshaped();
}

bool Collider2D::compareTag(std::string_view tag) const { return sceneObject().compareTag(tag); }

void Collider2D::onEnable() { engine().physics().add(*this); }

void Collider2D::onDisable() { engine().physics().remove(*this); }

void Collider2D::reshaped() {
    // A change made while inactive needs no refresh, because joining the world reads the outline
    // afresh.
    if (isActiveAndEnabled()) engine().physics().refresh(*this);
}

Vector2 Collider2D::worldCentre() const {
    return OnPlane(transform().transformPoint({offset_.x, offset_.y, 0.0f}));
}

void BoxCollider2D::setSize(Vector2 size) {
    size_ = size;
    reshaped();
}

WorldShape BoxCollider2D::worldShape() const {
    const Vector3 scale = transform().lossyScale();
    return WorldShape::box(worldCentre(), {size_.x * scale.x, size_.y * scale.y}, transform().rotation());
}

void CircleCollider2D::setRadius(float radius) {
    radius_ = radius;
    reshaped();
}

WorldShape CircleCollider2D::worldShape() const {
    const Vector3 scale = transform().lossyScale();
    // Absolute values keep a mirrored object's radius positive: scale (-3, 2) turns 0.5 into 1.5.
    return WorldShape::circle(worldCentre(), radius_ * std::max(std::abs(scale.x), std::abs(scale.y)));
}

}  // namespace convoy::platform
