/*
 * Funnels the shorter overloads into the last one, which takes the scene name, both callbacks and
 * a message. That one hands the work to the LoadingManager when InstanceAwake yields one, and
 * returns it while the load may still be running. Otherwise it loads the scene directly and
 * returns null, with the callbacks already run.
 */
#include "core/loading_manager_extension.h"

#include <utility>

#include "platform/engine.h"

namespace convoy {

LoadingManager* LoadingManagerExtension::ExecuteLoading(const platform::Component* /*mono*/,
                                                        SceneID sceneID) {
    return ExecuteLoading(SceneEnums::SceneString(sceneID), nullptr, nullptr, {});
}

LoadingManager* LoadingManagerExtension::ExecuteLoading(const platform::Component* /*mono*/, SceneID sceneID,
                                                        Callback onEnd) {
    return ExecuteLoading(SceneEnums::SceneString(sceneID), nullptr, std::move(onEnd), {});
}

LoadingManager* LoadingManagerExtension::ExecuteLoading(const platform::Component* /*mono*/,
                                                        std::string_view scene) {
    return ExecuteLoading(scene, nullptr, nullptr, {});
}

LoadingManager* LoadingManagerExtension::ExecuteLoading(const platform::Component* /*mono*/,
                                                        std::string_view scene, std::string_view message) {
    return ExecuteLoading(scene, nullptr, nullptr, message);
}

// The single callback here runs at the start; in the overload taking a SceneID the single one runs
// at the end.
LoadingManager* LoadingManagerExtension::ExecuteLoading(const platform::Component* /*mono*/,
                                                        std::string_view scene, Callback onStart) {
    return ExecuteLoading(scene, std::move(onStart), nullptr, {});
}

LoadingManager* LoadingManagerExtension::ExecuteLoading(const platform::Component* /*mono*/,
                                                        std::string_view scene, Callback onStart,
                                                        Callback onEnd) {
    return ExecuteLoading(scene, std::move(onStart), std::move(onEnd), {});
}

LoadingManager* LoadingManagerExtension::ExecuteLoading(std::string_view scene, Callback onStart,
                                                        Callback onEnd, std::string_view message) {
    if (auto* loading = LoadingManager::InstanceAwake()) {
        // Registered before Execute, because the routine started there takes the callbacks from
        // the manager's fields. An empty callback also clears one left from an earlier request.
        loading->RegisterEvent(std::move(onStart), std::move(onEnd));
        loading->Execute(scene, true, true, message);
        return loading;
    }
    // Either callback may be empty, and calling an empty std::function would throw.
    if (onStart) onStart();
    platform::Engine::current().scenes().loadScene(scene);
    if (onEnd) onEnd();
    return nullptr;
}

}  // namespace convoy
