#pragma once

namespace convoy::platform {
class Engine;
class SceneObject;
}  // namespace convoy::platform

namespace convoy {

// What the start and game scenes show before the board and the HUD fill them.
struct SceneLooks {
    // The scene's camera, over the road's colour.
    static void AddCamera(platform::Engine& engine);
    // The road the convoy drives on, filling the camera's view.
    static void AddRoad(platform::Engine& engine);
    // The loading screen's looks on `screen`, the object that carries its canvas group: a backdrop over
    // the whole screen, the game's title and the line that shows the loading message.
    static void DressLoadingScreen(platform::Engine& engine, platform::SceneObject& screen);
};

}  // namespace convoy
