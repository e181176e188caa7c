#pragma once

#include "core/singleton.h"
#include "platform/tween.h"
#include "platform/vector2.h"
#include "platform/vector3.h"

namespace convoy {

// Sits on the game camera: shakes it when something big breaks or reaches the death box, and tells what
// the camera shows.
class CameraManager : public Singleton<CameraManager> {
  public:
    static constexpr float ShakeSeconds = 0.3F;
    static constexpr int ShakeVibrato = 20;
    // A portrait view: 8 units above and below its centre at 9:16.
    static constexpr float DefaultHalfHeight = 8.0F;
    static constexpr float DefaultAspect = 9.0F / 16.0F;

    // Stops a shake still running, back at rest, and shakes again from there.
    void FxShakeCamera();
    bool IsShaking() const { return animation_controller.isActive(); }

    // Whether any part of a box of `halfSize` around `centre` is on screen.
    bool IsInView(platform::Vector2 centre, platform::Vector2 halfSize) const;

    float halfHeight = DefaultHalfHeight;
    float aspect = DefaultAspect;

  protected:
    void awake() override;

  private:
    platform::Tween animation_controller;
    platform::Vector3 rest_;
};

}  // namespace convoy
