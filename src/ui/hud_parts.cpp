/*
 * Small helpers that let the HUD work on pieces that may be missing. Each one checks its reference
 * or pointer first, so a missing piece becomes a null pointer, Vector3Null or no action. ObjectOf
 * results can therefore go straight into FxShake or WorldPositionOf without a check in between.
 */
#include "ui/hud_parts.h"

#include "core/contains.h"
#include "core/durations.h"
#include "core/vector.h"
#include "platform/engine.h"
#include "platform/render/camera_rig.h"
#include "platform/ui/text_label.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_rect.h"

namespace convoy {

platform::SceneObject* ObjectOf(const platform::ObjectRef<platform::TextLabel>& label) {
    platform::TextLabel* text = label.get();
    return text != nullptr ? &text->sceneObject() : nullptr;
}

platform::SceneObject* ObjectOf(const platform::ObjectRef<platform::UiImage>& image) {
    platform::UiImage* picture = image.get();
    return picture != nullptr ? &picture->sceneObject() : nullptr;
}

void SetActive(const platform::ObjectRef<platform::SceneObject>& object, bool active) {
    if (platform::SceneObject* target = object.get()) target->setActive(active);
}

void FxShake(platform::SceneObject* target) {
    if (target == nullptr) return;
    platform::TweenRunner& tweens = target->engine().tweens();
    // Running tweens are completed first, so a repeated shake does not start from a scale the last
    // one had half changed.
    tweens.completeTweensOf(*target);
    tweens.punchScale(*target, Vector::Vector3One * Contains::ShakeScale, Durations::DurationShake, 10, 0.5f);
}

platform::Vector3 WorldPositionOf(const platform::Component& owner, const platform::SceneObject* element) {
    if (element == nullptr) return Vector::Vector3Null;
    const platform::UiRect* rect = platform::NearestUiRect(*element);
    // Without a rect the element's own transform answers; otherwise the rect's screen centre goes
    // through the main camera and z is set to 0.
    if (rect == nullptr) return element->transform().position();
    const platform::Vec2 world =
        platform::MainCamera(owner.engine()).screenToWorld(rect->screenRect().centre());
    return {world.x, world.y, 0.0f};
}

}  // namespace convoy
