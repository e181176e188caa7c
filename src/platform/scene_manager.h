#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace convoy::platform {

class Engine;
class SceneGraph;

// Creates one scene's objects; run by the engine each time the scene loads.
using SceneBuilder = std::function<void(Engine&)>;

// A scene loading in the background. It reports 0.9 once loaded and waits there while activation is held
// back; the scene is built at the first frame boundary where activation is allowed, then it reports 1.
class SceneLoadOperation {
  public:
    SceneLoadOperation() = default;

    float progress() const { return state_ == nullptr ? 1.0f : state_->progress; }
    bool isDone() const { return state_ == nullptr || state_->done; }
    bool allowSceneActivation() const { return state_ != nullptr && state_->allowActivation; }
    void setAllowSceneActivation(bool allow) {
        if (state_ != nullptr) state_->allowActivation = allow;
    }
    // Drops a load that has not switched yet, so one held back never blocks the loads asked after it.
    void cancel() {
        if (state_ != nullptr && !state_->done) state_->cancelled = state_->done = true;
    }

  private:
    friend class SceneManager;
    struct State {
        std::string scene;
        float progress = 0.0f;
        bool allowActivation = true;
        bool done = false;
        bool cancelled = false;
    };
    explicit SceneLoadOperation(std::shared_ptr<State> state) : state_(std::move(state)) {}

    std::shared_ptr<State> state_;
};

// The registered scenes and the one that is loaded. Loading replaces the loaded scene: its objects (and
// the templates its build made) are destroyed; persistent objects and engine-wide templates stay.
class SceneManager {
  public:
    SceneManager(Engine& engine, SceneGraph& graph) : engine_(engine), graph_(graph) {}

    void registerScene(std::string name, SceneBuilder builder);
    bool hasScene(std::string_view name) const;
    // At once. The new scene's awake and onEnable hooks run after its builder has made every object.
    // An unknown name logs an error, changes nothing and answers false.
    bool loadScene(std::string_view name);
    // An unknown name logs an error and answers an operation that is already done.
    SceneLoadOperation loadSceneAsync(std::string_view name);
    // Empty until the first load.
    const std::string& activeSceneName() const { return active_; }
    // How many scenes were built so far: it moves whenever a load switched scenes.
    std::uint64_t loadCount() const { return loads_; }

    // The frame boundary: background loads advance and, when allowed, switch in request order.
    void processPendingLoads();

  private:
    Engine& engine_;
    SceneGraph& graph_;
    std::map<std::string, SceneBuilder, std::less<>> builders_;
    std::deque<std::shared_ptr<SceneLoadOperation::State>> pending_;
    std::string active_;
    std::uint64_t loads_ = 0;
};

}  // namespace convoy::platform
