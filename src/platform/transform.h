#pragma once

#include "platform/vector3.h"

namespace convoy::platform {

class SceneObject;

// Position, z rotation and scale of a scene object relative to its parent, and the conversions to and
// from world space through the whole parent chain.
class Transform {
  public:
    explicit Transform(SceneObject& owner) : owner_(&owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    SceneObject& sceneObject() const { return *owner_; }
    Transform* parent() const;

    Vector3 localPosition() const { return localPosition_; }
    void setLocalPosition(Vector3 position) { localPosition_ = position; }
    float localRotation() const { return localRotation_; }
    void setLocalRotation(float degrees) { localRotation_ = degrees; }
    Vector3 localScale() const { return localScale_; }
    void setLocalScale(Vector3 scale) { localScale_ = scale; }

    Vector3 position() const;
    void setPosition(Vector3 world);
    float rotation() const;
    void setRotation(float worldDegrees);
    // World scale as the product of the chain's scales (exact while rotations keep axes aligned).
    Vector3 lossyScale() const;

    Vector3 transformPoint(Vector3 local) const;
    Vector3 inverseTransformPoint(Vector3 world) const;

    // Takes over another transform's local values (instantiating copies).
    void copyLocalFrom(const Transform& other);

  private:
    SceneObject* owner_;
    Vector3 localPosition_{};
    float localRotation_ = 0.0f;
    Vector3 localScale_{1.0f, 1.0f, 1.0f};
};

}  // namespace convoy::platform
