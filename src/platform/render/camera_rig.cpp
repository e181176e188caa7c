/*
 * Builds a Camera2D from the first active rig met in the engine's walk, and supplies a default
 * camera or black when there is none. Both public lookups search through MainRig, so view and
 * background come from the same rig as long as the scene doesn't change between them.
 */
#include "platform/render/camera_rig.h"

#include "platform/engine.h"

namespace convoy::platform {
namespace {

// The first rig that is on; asked for several times a frame, so the walk stops there.
const CameraRig* MainRig(const Engine& engine) {
    const CameraRig* main = nullptr;
    engine.visitObjects(FindMode::ActiveOnly, [&main](const SceneObject& object) {
        for (const auto& component : object.components()) {
            const auto* rig = dynamic_cast<const CameraRig*>(component.get());
            if (rig != nullptr && rig->isActiveAndEnabled()) {
                main = rig;
                return false;
            }
        }
        return true;
    });
    return main;
}

}  // namespace

Camera2D CameraRig::camera() const {
    const auto at = transform().position();
    // Camera2D asserts a positive half height, so a rig set to 0 or less shows the default 8 units
    // instead.
    return Camera2D({at.x, at.y}, halfHeight > 0.0f ? halfHeight : 8.0f);
}

Camera2D MainCamera(const Engine& engine) {
    const CameraRig* rig = MainRig(engine);
    return rig != nullptr ? rig->camera() : Camera2D();
}

Color BackgroundOf(const Engine& engine) {
    const CameraRig* rig = MainRig(engine);
    return rig != nullptr ? rig->background : kBlack;
}

}  // namespace convoy::platform
