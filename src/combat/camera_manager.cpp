/*
 * Shakes whichever object carries the view, found once on waking and falling back to the camera's
 * own object. Each shake starts from a stored rest position, so repeated shakes do not push the
 * view away.
 */
#include "combat/camera_manager.h"

#include "core/contains.h"
#include "platform/engine.h"
#include "platform/render/camera_rig.h"

namespace convoy {

void CameraManager::awake() {
    Singleton::awake();
    // A shake of any object but the rig's would not move the view.
    if (getComponent<platform::CameraRig>() == nullptr) {
        if (auto* rig = engine().findObjectOfType<platform::CameraRig>()) view_ = rig->sceneObject().ref();
    }
    rest_ = View().transform().position();
}

platform::SceneObject& CameraManager::View() const {
    platform::SceneObject* view = view_.get();
    return view != nullptr ? *view : sceneObject();
}

void CameraManager::FxShakeCamera() {
    platform::SceneObject& view = View();
    if (animationController_.isActive()) {
        animationController_.kill();
        // Must precede the read below: a position taken in mid-shake would become the new rest and
        // the view would creep with each interrupted shake.
        view.transform().setPosition(rest_);
    }
    rest_ = view.transform().position();
    const platform::Vector3 strength{Contains::ShakeScale, Contains::ShakeScale, 0.0F};
    animationController_ = engine().tweens().shakePosition(view, ShakeSeconds, strength, ShakeVibrato);
}

}  // namespace convoy
