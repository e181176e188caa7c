#pragma once

#include "platform/component.h"

namespace convoy {

// Turns its element steadily in the plane of the screen (a glow behind a prize, a loading ring).
class UIRotate : public platform::ComponentOf<UIRotate> {
  public:
    UIRotate() = default;
    explicit UIRotate(float degreesPerSecond) : speed(degreesPerSecond) {}

    float speed = -20.0f;  // degrees a second; negative turns clockwise

  protected:
    void update() override;
};

}  // namespace convoy
