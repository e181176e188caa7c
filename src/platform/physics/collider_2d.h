#pragma once

#include <string_view>

#include "platform/component.h"
#include "platform/physics/world_shape.h"
#include "platform/vector2.h"

namespace convoy::platform {

// The outline an object has for the 2D physics world. It is in the world exactly while it is enabled on an
// object active in the hierarchy and not being destroyed: only then can queries hit it and triggers see it.
// Its place follows the object's transform at the frame's physics pass and whenever a Rigidbody2D moves it.
class Collider2D : public Component {
  public:
    bool isTrigger() const { return trigger_; }
    void setTrigger(bool trigger);
    // From the object's origin, in its own (scaled, turned) frame.
    Vector2 offset() const { return offset_; }
    void setOffset(Vector2 offset);

    bool compareTag(std::string_view tag) const;

    // The outline in the world as the object's transform stands now.
    virtual WorldShape worldShape() const = 0;

  protected:
    Collider2D() = default;
    Collider2D(const Collider2D&) = default;

    void onEnable() override;
    void onDisable() override;
    // Tells the world that the outline changed, when this collider is in it.
    void reshaped();
    Vector2 worldCentre() const;

  private:
    Vector2 offset_;
    bool trigger_ = false;
};

// A box of `size`, turned with the object.
class BoxCollider2D : public ComponentOf<BoxCollider2D, Collider2D> {
  public:
    explicit BoxCollider2D(Vector2 size = {1, 1}) : size_(size) {}

    Vector2 size() const { return size_; }
    void setSize(Vector2 size);

    WorldShape worldShape() const override;

  private:
    Vector2 size_;
};

// A circle of `radius`, grown by the larger of the object's two scale factors.
class CircleCollider2D : public ComponentOf<CircleCollider2D, Collider2D> {
  public:
    explicit CircleCollider2D(float radius = 0.5f) : radius_(radius) {}

    float radius() const { return radius_; }
    void setRadius(float radius);

    WorldShape worldShape() const override;

  private:
    float radius_;
};

}  // namespace convoy::platform
