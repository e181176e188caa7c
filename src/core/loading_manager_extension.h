#pragma once

#include <string_view>

#include "core/loading_manager.h"
#include "core/scene_enums.h"

namespace convoy {

// Loading a scene from anywhere: through the loading screen when there is one, at once otherwise. The
// caller passes itself first; that argument is not used.
class LoadingManagerExtension {
  public:
    using Callback = LoadingManager::Callback;
    using SceneID = SceneEnums::SceneID;

    LoadingManagerExtension() = delete;

    static LoadingManager* ExecuteLoading(const platform::Component* mono, SceneID sceneID);
    static LoadingManager* ExecuteLoading(const platform::Component* mono, SceneID sceneID, Callback onEnd);
    static LoadingManager* ExecuteLoading(const platform::Component* mono, std::string_view scene);
    static LoadingManager* ExecuteLoading(const platform::Component* mono, std::string_view scene,
                                          std::string_view message);
    static LoadingManager* ExecuteLoading(const platform::Component* mono, std::string_view scene,
                                          Callback onStart);
    static LoadingManager* ExecuteLoading(const platform::Component* mono, std::string_view scene,
                                          Callback onStart, Callback onEnd);
    static LoadingManager* ExecuteLoading(std::string_view scene, Callback onStart, Callback onEnd,
                                          std::string_view message);
};

}  // namespace convoy
