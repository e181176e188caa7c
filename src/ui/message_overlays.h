#pragma once

namespace convoy::platform {
class Engine;
class SceneObject;
}  // namespace convoy::platform

namespace convoy {

class UIMessageManager;

// Builds the message layer's screen objects under `parent` (the scene root when none), every overlay
// hidden, and answers its view. The toast is a dark pill over the lower board and the notice one under
// the top bar, both letting touches through; the blocking message is a panel over a veil that stops every
// touch; the rate prompt is a panel with five stars. Buttons: "message.accept" and "message.close" on the
// blocking message, "rate.accept" and "rate.close" on the rate prompt. The interface draws in the order
// it was made, so the layer must hang under a root made after the screens it covers.
UIMessageManager& BuildMessageOverlays(platform::Engine& engine, platform::SceneObject* parent = nullptr);

}  // namespace convoy
