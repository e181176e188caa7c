/*
 * Converts points, rotation and scale between an object's own space and the world by recursing up
 * the parent chain. Only local values are stored and world values are worked out on each call, so
 * moving a parent carries its children along.
 */
#include "platform/transform.h"

#include <numbers>

#include "platform/scene_object.h"

namespace convoy::platform {

// Positive degrees turn x towards y: (1, 0) by 90 gives (0, 1), up to float rounding.
Vector3 RotatedZ(Vector3 point, float degrees) {
    if (degrees == 0.0f) return point;
    const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    return {point.x * c - point.y * s, point.x * s + point.y * c, point.z};
}

Transform* Transform::parent() const {
    SceneObject* up = owner_->parent();
    return up == nullptr ? nullptr : &up->transform();
}

// Scale, then rotate, then offset; inverseTransformPoint must undo these in the opposite order.
Vector3 Transform::transformPoint(Vector3 local) const {
    const Vector3 inParent = localPosition_ + RotatedZ(Scaled(local, localScale_), localRotation_);
    const Transform* up = parent();
    return up == nullptr ? inParent : up->transformPoint(inParent);
}

Vector3 Transform::inverseTransformPoint(Vector3 world) const {
    const Transform* up = parent();
    const Vector3 inParent = up == nullptr ? world : up->inverseTransformPoint(world);
    return Unscaled(RotatedZ(inParent - localPosition_, -localRotation_), localScale_);
}

// localPosition_ is already in the parent's space, so this object's own rotation and scale play no
// part.
Vector3 Transform::position() const {
    const Transform* up = parent();
    return up == nullptr ? localPosition_ : up->transformPoint(localPosition_);
}

void Transform::setPosition(Vector3 world) {
    const Transform* up = parent();
    localPosition_ = up == nullptr ? world : up->inverseTransformPoint(world);
}

float Transform::rotation() const {
    const Transform* up = parent();
    return up == nullptr ? localRotation_ : up->rotation() + localRotation_;
}

void Transform::setRotation(float worldDegrees) {
    const Transform* up = parent();
    // Under a parent at 30 degrees, a world rotation of 90 is stored as 60.
    localRotation_ = up == nullptr ? worldDegrees : worldDegrees - up->rotation();
}

Vector3 Transform::lossyScale() const {
    const Transform* up = parent();
    return up == nullptr ? localScale_ : Scaled(up->lossyScale(), localScale_);
}

void Transform::copyLocalFrom(const Transform& other) {
    localPosition_ = other.localPosition_;
    localRotation_ = other.localRotation_;
    localScale_ = other.localScale_;
}

}  // namespace convoy::platform
