#pragma once

#include <string_view>

#include "features/boost_data.h"
#include "features/ui_boost_hub.h"
#include "features/ui_boost_panel.h"
#include "features/ui_offline_manager.h"
#include "platform/engine.h"

namespace convoy {

class BoostManager;

// The screens of the offline earnings and the boosts, each under its own root object.
UIOfflineManager& BuildOfflineDialog(platform::SceneObject& root);
// The speed-up panel ("speedup.video", "speedup.diamonds", "speedup.close") and the more-cash panel
// ("morecash.video", "morecash.close").
UIBoostPanel& BuildSpeedUpPanel(platform::SceneObject& root);
UIBoostPanel& BuildMoreCashPanel(platform::SceneObject& root);
// The time-jump panel with one row per offer ("timejump.OneDay" ...) and "timejump.close".
BoostManager& BuildTimeJumpPanel(platform::SceneObject& root, BoostData data);
// A countdown on the HUD button of that name; none when the HUD has no such button.
UIBoostHub* AttachBoostHub(platform::Engine& engine, std::string_view buttonName);

}  // namespace convoy
