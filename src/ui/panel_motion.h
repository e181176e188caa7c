#pragma once

namespace convoy::platform {
class CanvasGroup;
class SceneObject;
}  // namespace convoy::platform

namespace convoy {

// How the game's overlays and panels arrive: they pop in from nothing to full size with a little
// overshoot, and a panel's veil fades in under them at the same pace.
class PanelMotion {
  public:
    PanelMotion() = delete;

    // Activates `element` and scales it from 0 to 1; a pop already running starts over.
    static void PopIn(platform::SceneObject& element);
    // From transparent to opaque; a fade already running starts over.
    static void FadeIn(platform::CanvasGroup& group);
};

}  // namespace convoy
