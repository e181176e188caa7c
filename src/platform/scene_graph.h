#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/scene_object.h"

namespace convoy::platform {

class RoutineScheduler;
class TweenRunner;

enum class FindMode {
    ActiveOnly,       // objects active in the hierarchy of the loaded scenes
    IncludeInactive,  // every object of the loaded scenes
    IncludeTemplates  // the above and the templates
};

// Every scene object of one engine, their hierarchy and their life cycle: it delivers the component hooks
// and runs the start, update and late-update passes. Destruction has two stages: retiring (hooks run,
// routines and tweens stop, the object leaves the hierarchy and every lookup) and freeing the memory,
// which waits until no frame or load is on the call stack.
class SceneGraph {
  public:
    static constexpr SceneSlot kEngineWide{0};  // templates made outside any scene build
    static constexpr SceneSlot kPersistent{1};  // objects kept across loads

    SceneGraph(Engine& engine, RoutineScheduler& routines, TweenRunner& tweens)
        : engine_(engine), routines_(routines), tweens_(tweens) {}
    ~SceneGraph();
    SceneGraph(const SceneGraph&) = delete;
    SceneGraph& operator=(const SceneGraph&) = delete;

    SceneObject& createObject(std::string name, SceneObject* parent);
    SceneObject& createTemplate(std::string name);
    SceneObject& instantiate(const SceneObject& original, SceneObject* parent);
    void requestDestroy(SceneObject& object);
    void dontDestroyOnLoad(SceneObject& object);

    void setActive(SceneObject& object, bool active);
    void setParent(SceneObject& object, SceneObject* parent, bool worldPositionStays);
    void attach(SceneObject& object, std::unique_ptr<Component> component);
    void setEnabled(Component& component, bool enabled);

    bool matches(const SceneObject& object, FindMode mode) const;
    const std::vector<std::unique_ptr<SceneObject>>& objects() const { return objects_; }
    // The objects active in the hierarchy, in creation order (destroyed ones may linger until retired).
    const std::vector<SceneObject*>& activeObjects() const { return active_; }

    void runStarts();
    // Every component the update and late-update passes reach, in their order (what a frame would call).
    std::vector<const Component*> liveComponents() const;
    void runUpdates();
    void runLateUpdates();
    void runDeferredDestroys();
    // Frees retired objects unless a frame or a load is still running.
    void freeRetired();

    SceneSlot activeScene() const { return activeScene_; }
    // Retires every root of the active scene (templates made by its build included) and opens a new one.
    void replaceActiveScene();
    void retireEverything();

    // While held, awake and onEnable of newly active objects wait until the outermost hold ends, so a scene
    // build or a copied tree is complete before the first hook runs.
    class ActivationHold {
      public:
        explicit ActivationHold(SceneGraph& graph);
        ~ActivationHold() noexcept(false);
        ActivationHold(const ActivationHold&) = delete;
        ActivationHold& operator=(const ActivationHold&) = delete;

      private:
        SceneGraph& graph_;
    };
    // Marks a frame or load on the call stack: nothing is freed until it ends.
    class BusyScope {
      public:
        explicit BusyScope(SceneGraph& graph) : graph_(graph) { ++graph_.busy_; }
        ~BusyScope() { --graph_.busy_; }
        BusyScope(const BusyScope&) = delete;
        BusyScope& operator=(const BusyScope&) = delete;

      private:
        SceneGraph& graph_;
    };
    // Templates made while a scene builds belong to that scene.
    void setBuildingScene(bool building) { buildingScene_ = building; }

  private:
    static bool isLive(const Component& component) {
        return component.started_ && component.enableDelivered_;
    }
    // Once both of a component's hooks have shown themselves the defaults, its object stops counting it.
    static void forgetIfHookless(Component& component);
    SceneObject& adopt(std::string name, SceneObject* parent, SceneSlot scene, bool isTemplate);
    SceneObject& copyTree(const SceneObject& original, SceneObject* parent);
    void refresh(SceneObject& object);
    void deliver(SceneObject& object);
    void sync(Component& component);
    void withdraw(SceneObject& object);
    void retire(SceneObject& object);
    void flushActivations();
    // Keeps `active_` in step with the object's flag; every change of inHierarchy_ goes through here.
    void setInHierarchy(SceneObject& object, bool inHierarchy);
    template <class Hook>
    void runPass(Hook&& hook);

    Engine& engine_;
    RoutineScheduler& routines_;
    TweenRunner& tweens_;
    std::vector<std::unique_ptr<SceneObject>> objects_;
    std::vector<Component*> pendingStarts_;
    std::vector<SceneObject*> pendingDestroys_;
    std::vector<SceneObject*> heldActivations_;
    // The objects whose place in the hierarchy the running refreshes changed, innermost on top.
    std::vector<SceneObject*> changed_;
    // The objects active in the hierarchy in creation order: the passes walk these rather than every
    // object, so the pooled objects waiting in their pools cost a frame nothing.
    std::vector<SceneObject*> active_;
    // The index in `active_` the running pass visits next; moved when objects join or leave before it.
    std::size_t passNext_ = 0;
    std::uint64_t nextSequence_ = 0;
    SceneSlot activeScene_{2};
    int holds_ = 0;
    int busy_ = 0;
    std::size_t retiredCount_ = 0;
    bool buildingScene_ = false;
};

}  // namespace convoy::platform
