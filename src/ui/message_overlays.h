#pragma once

namespace convoy::platform {
class Engine;
class SceneObject;
}  // namespace convoy::platform

namespace convoy {

class UIMessageManager;

// Builds the message layer's screen objects under `parent` (the scene root when none), every overlay
// hidden, and answers its view. Buttons: "message.accept" and "message.close" on the blocking message,
// "rate.accept" and "rate.close" on the rate prompt. The layer's look (the toast's pill, the notice's
// picture, the panels' rectangles) is laid out here alone, so the interface toolkit's pieces join in this
// one place.
UIMessageManager& BuildMessageOverlays(platform::Engine& engine, platform::SceneObject* parent = nullptr);

}  // namespace convoy
