#pragma once

namespace convoy::platform {
class Engine;
class SceneObject;
}  // namespace convoy::platform

namespace convoy {

class UIGameManager;

// Builds the main screen over the board under `parent` (the scene root when none) and answers its
// controller. Portrait: the balances, level and income along the top, the quick-buy button and the panel
// buttons along the bottom, the boosts down the sides, the wave banners over the field. Buttons: "hud.buy",
// "hud.shop", "hud.wheel", "hud.missions", "hud.settings", "hud.speed_up", "hud.more_cash",
// "hud.equipment", "hud.boost", "hud.coca", "hud.diamonds".
UIGameManager& BuildHud(platform::Engine& engine, platform::SceneObject* parent = nullptr);

}  // namespace convoy
