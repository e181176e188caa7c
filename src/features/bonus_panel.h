#pragma once

#include "features/bonus_manager.h"
#include "platform/scene_object.h"

namespace convoy {

// The bonus balloon "bonus.take" over the board and its prize dialog, closed: "bonus.video" and
// "bonus.close".
BonusManager& BuildBonusBalloon(platform::SceneObject& root, BonusData data);

}  // namespace convoy
