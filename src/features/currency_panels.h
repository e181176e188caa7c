#pragma once

#include "features/ui_coca_manager.h"
#include "features/ui_diamond_manager.h"
#include "platform/scene_object.h"

namespace convoy {

// The diamond panel under `root`, closed: the free item "diamonds.free" and "diamonds.close".
UIDiamondManager& BuildDiamondPanel(platform::SceneObject& root);
// The coca panel under `root`, closed: "coca.min", "coca.minus", "coca.plus", "coca.max", "coca.exchange"
// and "coca.close".
UICocaManager& BuildCocaPanel(platform::SceneObject& root);

}  // namespace convoy
