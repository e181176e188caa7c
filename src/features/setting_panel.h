#pragma once

#include "features/setting_manager.h"
#include "platform/scene_object.h"

namespace convoy {

// The settings panel under `root`, closed: "settings.sound", "settings.music", "settings.battery",
// "settings.notification" (the switches), "settings.language", "settings.rate", "settings.twitter",
// "settings.facebook" and "settings.close".
SettingManager& BuildSettingPanel(platform::SceneObject& root);

}  // namespace convoy
