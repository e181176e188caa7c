/*
 * Moves an object in the plane while keeping its z, then updates its colliders at once so the next
 * query sees them.
 */
#include "platform/physics/rigidbody_2d.h"

#include "platform/engine.h"

namespace convoy::platform {

Vector2 Rigidbody2D::position() const { return OnPlane(transform().position()); }

void Rigidbody2D::setPosition(Vector2 position) {
    transform().setPosition({position.x, position.y, transform().position().z});
    if (sceneObject().activeInHierarchy()) engine().physics().follow(sceneObject());
}

}  // namespace convoy::platform
