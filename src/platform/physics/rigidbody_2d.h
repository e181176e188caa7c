#pragma once

#include "platform/component.h"
#include "platform/vector2.h"
#include "platform/vector3.h"

namespace convoy::platform {

// A kinematic body: game code places it and it stays there, with no forces and no gravity. Placing it moves
// the object and brings the colliders on the object and below it up to date at once, so a query made
// straight after sees the new place.
class Rigidbody2D : public ComponentOf<Rigidbody2D> {
  public:
    Vector2 position() const;
    // The object keeps its z, which only orders drawing.
    void setPosition(Vector2 position);
    void setPosition(Vector3 position) { setPosition(OnPlane(position)); }
};

}  // namespace convoy::platform
