#pragma once

#include "core/scene_enums.h"
#include "platform/component.h"

namespace convoy {

// In the start scene: loads the scene it names as soon as it starts.
class GameInstance : public platform::ComponentOf<GameInstance> {
  public:
    explicit GameInstance(SceneEnums::SceneID scene) : sceneID(scene) {}

    SceneEnums::SceneID sceneID;

  protected:
    void start() override;
};

}  // namespace convoy
