#pragma once

#include "core/singleton.h"
#include "platform/object_ref.h"
#include "platform/tween.h"
#include "platform/vector3.h"

namespace convoy {

// Sits on the game camera: shakes it when something big breaks or reaches the death box. When the scene
// draws through a camera rig on another object, that object is the one shaken.
class CameraManager : public Singleton<CameraManager> {
  public:
    static constexpr float ShakeSeconds = 0.3F;
    static constexpr int ShakeVibrato = 20;

    // Stops a shake still running, back at rest, and shakes again from there.
    void FxShakeCamera();
    bool IsShaking() const { return animationController_.isActive(); }

  protected:
    void awake() override;

  private:
    platform::SceneObject& View() const;

    platform::Tween animationController_;
    platform::Vector3 rest_;
    platform::ObjectRef<platform::SceneObject> view_;
};

}  // namespace convoy
