#include "platform/render/camera_rig.h"

#include "platform/engine.h"

namespace convoy::platform {
namespace {

const CameraRig* MainRig(const Engine& engine) {
    for (const auto* rig : engine.findObjectsOfType<CameraRig>()) {
        if (rig->isActiveAndEnabled()) return rig;
    }
    return nullptr;
}

}  // namespace

Camera2D CameraRig::camera() const {
    const auto at = transform().position();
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
