#pragma once

namespace convoy::platform {
class Engine;
class SceneObject;
}  // namespace convoy::platform

namespace convoy {

class UILanguageManager;

// Builds the language picker under `parent` (the scene root when none), closed, and answers it: a panel
// over a veil that stops touches, its title, a close button "language.close" and one row per shipped
// language (made when the picker wakes) with its flag, its own name and a check on the one in use.
UILanguageManager& BuildLanguagePicker(platform::Engine& engine, platform::SceneObject* parent = nullptr);

}  // namespace convoy
