#pragma once

#include <cstdint>

#include "platform/component.h"
#include "platform/random.h"
#include "platform/signal.h"
#include "platform/vector3.h"

namespace convoy {

// Flies its interface element back and forth between two x positions at a speed drawn for each crossing
// (0.8 to 1 units a second), at a height drawn round the start's for each crossing, and raises
// `OnMovingEnd` at every turn. Positions are in units of its local space, `pixelsPerUnit` interface pixels
// a unit, and it places the element's UiRect after the frame's updates. Its draws come from a stream of
// its own: a flight's path changes no draw of play. It does not turn the element round at a turn: the
// balloon it carries reads the same both ways, and its prize text would read backwards.
class FxMoving : public platform::ComponentOf<FxMoving> {
  public:
    static constexpr float SlowestSpeed = 0.8f;
    static constexpr float FastestSpeed = 1.0f;

    struct Path {
        platform::Vector3 start;
        platform::Vector3 end;
        // How far above and below the start's height a crossing may fly.
        platform::Vector3 randomUp;
        platform::Vector3 randomDown;
        float pixelsPerUnit = 1.0f;
    };

    explicit FxMoving(Path path, std::uint64_t seed = 0xf1a7) : path_(path), dice_(seed) {}
    // A copy flies its own crossings, heard by its own listeners.
    FxMoving(const FxMoving& other) : ComponentOf(other), path_(other.path_), dice_(other.dice_) {}

    platform::Signal<> OnMovingEnd;

    // A new speed and a new height for the crossing under way.
    void RefreshSpeed();
    void RefreshY();

    bool Direction() const { return direction_; }
    float Speed() const { return speed_; }
    platform::Vector3 Position() const { return position_; }

  protected:
    // Each activation starts a crossing from a side drawn with even chances.
    void onEnable() override;
    void update() override;
    void lateUpdate() override;

  private:
    void Apply();

    Path path_;
    platform::Random dice_;
    platform::Vector3 position_;
    bool direction_ = true;  // towards the end
    float speed_ = FastestSpeed;
};

}  // namespace convoy
