#pragma once

#include "platform/vector3.h"

namespace convoy {

namespace platform {
class SceneObject;
}  // namespace platform

// Where vehicles are thrown away: its rectangle on the board, whether a drag has armed it, and its look
// (shown only where it can delete, breathing while armed).
class DeleteHouse {
  public:
    // How far the armed house swells and shrinks.
    static constexpr float Breath = 1.1f;

    // Takes the house's measures from the scene: its picture's size times its scale, and its position.
    // None leaves a house of no size that nothing lies inside.
    void Measure(platform::SceneObject* house, platform::Vector3 pictureSize);

    void Arm(bool canDelete);
    void Disarm();
    bool IsArmed() const { return armed_; }
    // Strictly inside the rectangle: a point on its edge stays out.
    bool Contains(platform::Vector3 position) const;
    void Show(bool canDelete) const;
    platform::Vector3 Position() const { return position_; }

  private:
    platform::SceneObject* house_ = nullptr;
    bool armed_ = false;
    float width_ = 0.0f;
    float height_ = 0.0f;
    platform::Vector3 position_;
    platform::Vector3 scale_{1.0f, 1.0f, 1.0f};
};

}  // namespace convoy
