#include "combat/camera_manager.h"

#include <cmath>

#include "core/contains.h"

namespace convoy {

void CameraManager::awake() {
    Singleton::awake();
    rest_ = transform().position();
}

void CameraManager::FxShakeCamera() {
    if (animation_controller.isActive()) {
        animation_controller.kill();
        transform().setPosition(rest_);
    }
    rest_ = transform().position();
    const platform::Vector3 strength{Contains::ShakeScale, Contains::ShakeScale, 0.0F};
    animation_controller =
        engine().tweens().shakePosition(sceneObject(), ShakeSeconds, strength, ShakeVibrato);
}

bool CameraManager::IsInView(platform::Vector2 centre, platform::Vector2 halfSize) const {
    const platform::Vector2 camera = platform::OnPlane(transform().position());
    const float halfWidth = halfHeight * aspect;
    return std::abs(centre.x - camera.x) <= halfWidth + halfSize.x &&
           std::abs(centre.y - camera.y) <= halfHeight + halfSize.y;
}

}  // namespace convoy
