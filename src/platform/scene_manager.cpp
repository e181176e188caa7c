/*
 * Switches scenes by retiring the old one and running the new one's builder against the graph.
 * `loadScene` does this at once; `loadSceneAsync` only queues a state shared with the caller's
 * handle, and `processPendingLoads` later takes the queue from the front and goes through
 * `loadScene` too.
 */
#include "platform/scene_manager.h"

#include <utility>

#include "platform/log.h"
#include "platform/scene_graph.h"

namespace convoy::platform {

namespace {

// Progress a background load reports once everything but activation is done.
constexpr float kLoadedProgress = 0.9f;

// Lowers the flag even when a builder throws.
class BuildingScope {
  public:
    explicit BuildingScope(SceneGraph& graph) : graph_(graph) { graph_.setBuildingScene(true); }
    ~BuildingScope() { graph_.setBuildingScene(false); }
    BuildingScope(const BuildingScope&) = delete;
    BuildingScope& operator=(const BuildingScope&) = delete;

  private:
    SceneGraph& graph_;
};

}  // namespace

// A name registered again gets the new builder, which counts from its next load.
void SceneManager::registerScene(std::string name, SceneBuilder builder) {
    builders_.insert_or_assign(std::move(name), std::move(builder));
}

bool SceneManager::hasScene(std::string_view name) const { return builders_.find(name) != builders_.end(); }

bool SceneManager::loadScene(std::string_view name) {
    const auto found = builders_.find(name);
    if (found == builders_.end()) {
        LogError("scene: \"" + std::string(name) + "\" is not registered");
        return false;
    }
    // A copy: the builder may register scenes itself.
    const SceneBuilder builder = found->second;
    {
        SceneGraph::BusyScope busy(graph_);
        graph_.replaceActiveScene();
        // Set after the old scene is retired, so its `onDestroy` hooks still read the old name.
        active_ = found->first;
        ++loads_;
        const BuildingScope building(graph_);
        // Declared last, so it ends first: the waiting hooks run while the building flag is still
        // up, and templates they make belong to this scene.
        const SceneGraph::ActivationHold hold(graph_);
        // A scene registered with an empty builder loads as an empty scene.
        if (builder) builder(engine_);
    }
    graph_.freeRetired();
    return true;
}

SceneLoadOperation SceneManager::loadSceneAsync(std::string_view name) {
    if (!hasScene(name)) {
        LogError("scene: \"" + std::string(name) + "\" is not registered");
        return {};
    }
    auto state = std::make_shared<SceneLoadOperation::State>();
    state->scene = std::string(name);
    pending_.push_back(state);
    return SceneLoadOperation(std::move(state));
}

void SceneManager::processPendingLoads() {
    while (!pending_.empty()) {
        // A copy of the pointer, which keeps the state alive after it leaves the queue.
        const std::shared_ptr<SceneLoadOperation::State> operation = pending_.front();
        if (operation->cancelled) {
            pending_.pop_front();
            continue;
        }
        if (operation->progress < kLoadedProgress) operation->progress = kLoadedProgress;
        // Held back: later requests wait behind it, as they were asked for after it.
        if (!operation->allowActivation) return;
        // Removed before the load runs: a builder that asks for another background load appends
        // it, and this same loop reaches it.
        pending_.pop_front();
        loadScene(operation->scene);
        operation->progress = 1.0f;
        operation->done = true;
    }
}

}  // namespace convoy::platform
