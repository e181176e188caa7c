/*
 * Starts the entrance tweens of overlays and panels. Both calls first kill the object's running
 * tweens, so a FadeIn on an object that PopIn has just set to scale zero would leave it there: use
 * them on separate objects.
 */
#include "ui/panel_motion.h"

#include "core/durations.h"
#include "core/vector.h"
#include "platform/engine.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/ui_tweens.h"

namespace convoy {

void PanelMotion::PopIn(platform::SceneObject& element) {
    auto& tweens = element.engine().tweens();
    tweens.killTweensOf(element);
    element.setActive(true);
    element.transform().setLocalScale(Vector::Vector3Zero);
    tweens.scale(element, Vector::Vector3One, Durations::DurationScale).setEase(platform::Ease::OutBack);
}

void PanelMotion::FadeIn(platform::CanvasGroup& group) {
    platform::SceneObject& object = group.sceneObject();
    object.engine().tweens().killTweensOf(object);
    group.setAlpha(0.0f);
    platform::Fade(group, 1.0f, Durations::DurationScale);
}

}  // namespace convoy
