#pragma once

#include <functional>

#include "platform/component.h"
#include "platform/vector3.h"

namespace convoy {

// Crosses the screen back and forth between two x positions of its parent's space (the bonus carrier):
// each crossing at a speed drawn from 0.8 to 1 unit a second, at a height drawn round the start's, facing
// the way it goes. It starts from either end, drawn when it is enabled.
// pending(bonus): the bonus manager carries its pick-up on a flyer and listens to OnMovingEnd.
class FxMoving : public platform::ComponentOf<FxMoving> {
  public:
    static constexpr float SlowestSpeed = 0.8f;
    static constexpr float FastestSpeed = 1.0f;

    // Layout: the two ends (start on the left) and how far above and below the start's y it may fly.
    platform::Vector3 positionStart{};
    platform::Vector3 positionEnd{};
    platform::Vector3 offsetRandomUp{};
    platform::Vector3 offsetRandomDown{};

    // Raised at each turn, after the new crossing was drawn.
    std::function<void()> OnMovingEnd;

    void RefreshSpeed();
    void RefreshY();
    // Faces the end when `towardsEnd`, the start otherwise.
    void SetFlip(bool towardsEnd);
    void SetPosition(platform::Vector3 position);

    bool movingTowardsEnd() const { return direction_; }
    float speed() const { return speed_; }

  protected:
    void onEnable() override;
    void update() override;
    void lateUpdate() override;

  private:
    platform::Vector3 position_{};
    bool direction_ = true;
    float speed_ = SlowestSpeed;
};

}  // namespace convoy
