#pragma once

#include "features/wheel_lucky_manager.h"
#include "platform/scene_object.h"

namespace convoy {

// The lucky wheel panel under `root`, closed, with one prize seat per sector of `data`: "wheel.video",
// "wheel.spin" (for diamonds), "wheel.reward" (the prize display) and "wheel.close".
WheelLuckyManager& BuildWheelPanel(platform::SceneObject& root, WheelLuckyData data);

}  // namespace convoy
