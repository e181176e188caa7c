#pragma once

namespace convoy::platform {
class Engine;
class SceneObject;
}  // namespace convoy::platform

namespace convoy {

class UIConsentDialog;

// Builds the consent dialog, closed: a window over a veil that stops touches, its title and text, one row
// each for personalised ads ("consent.ads") and analytics ("consent.analytics") with an on/off switch, and
// the buttons "consent.accept" (everything on) and "consent.save" (the choices as shown).
UIConsentDialog& BuildConsentDialog(platform::Engine& engine, bool askOnFirstRun);

}  // namespace convoy
