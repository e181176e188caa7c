#pragma once

namespace convoy::platform {
class Engine;
class SceneObject;
}  // namespace convoy::platform

namespace convoy {

class TutorialView;

// Builds the tutorial's screen objects under a new root and answers its view, every piece hidden: the
// mask over the whole screen (the button "tutorial.next": a tap on it moves the messages on), the stage with
// a vehicle and the speech bubble over the lower half of the board, and the hand on top of everything. The
// interface draws in the order its roots were made, so build it after the screens the hand points into.
TutorialView& BuildTutorialOverlay(platform::Engine& engine);

}  // namespace convoy
