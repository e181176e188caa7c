#pragma once

#include <cstddef>
#include <deque>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/frame_time.h"
#include "platform/object_ref.h"
#include "platform/physics/physics_world.h"
#include "platform/render/renderer_visibility.h"
#include "platform/routine.h"
#include "platform/scene_graph.h"
#include "platform/scene_manager.h"
#include "platform/scene_object.h"
#include "platform/scheduler.h"
#include "platform/tween.h"

namespace convoy::platform {

// Where a single-instance class keeps its instance and the time its last instance was destroyed.
struct SingletonSlot {
    ObjectRef<Component> instance;
    double destroyedTime = -1.0;
    // An interface's slot also keeps the instance as that interface, cast once when stored, and which
    // component that cast was taken from: it stands only while `instance` is still that component.
    const Component* castFrom = nullptr;
    void* asInterface = nullptr;
};

// Every single-instance class gets a slot number of its own the first time it asks, the same in every
// engine; a type's number is looked up once and kept in a static.
std::size_t SingletonSlotNumber(std::type_index type);
template <class T>
std::size_t SingletonSlotNumberOf() {
    static const std::size_t number = SingletonSlotNumber(typeid(T));
    return number;
}

// One running game world: scenes and their objects, templates, routines, tweens, frame time and the
// single-instance slots. Dropping it tears everything down (onDisable and onDestroy run).
//
// One frame, `step(seconds)`:
//   1. frame time advances (game time by seconds x time scale, unscaled time by seconds)
//   2. start of every component enabled since the last frame
//   3. update of every started, enabled component on an object active in the hierarchy
//   4. routines waiting for game or real seconds, the next frame, a predicate or another routine
//   5. lateUpdate, as 3
//   6. routines waiting for AfterLateUpdate
//   7. tweens (scaled or unscaled frame time)
//   8. watched sprites that came into the main camera's view or left it are reported (RendererVisibility)
//   9. physics: colliders follow their transforms, trigger contacts end and begin (exit, then enter events)
//  10. deferred destroys (onDisable, then onDestroy, children included)
//  11. background scene loads: progress to 0.9, and the switch where activation is allowed
//  12. memory of destroyed objects is freed
class Engine {
  public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The engine installed by the innermost EngineScope; aborts when there is none (a programming error).
    static Engine& current();

    FrameTime& time() { return time_; }
    RoutineScheduler& routines() { return routines_; }
    TweenRunner& tweens() { return tweens_; }
    SceneManager& scenes() { return scenes_; }
    SceneGraph& graph() { return graph_; }
    const SceneGraph& graph() const { return graph_; }
    PhysicsWorld& physics() { return physics_; }
    RendererVisibility& visibility() { return visibility_; }

    // Active, in the loaded scene (or under `parent`).
    SceneObject& createObject(std::string name, SceneObject* parent = nullptr);
    // Outside every scene; children made under it with createObject belong to the template too.
    SceneObject& createTemplate(std::string name);
    // A deep copy (children and components) in the loaded scene or under `parent`; its hooks run once the
    // whole copy exists.
    SceneObject& instantiate(const SceneObject& original, SceneObject* parent = nullptr);
    // Keeps the object's root across scene loads.
    void dontDestroyOnLoad(SceneObject& object) { graph_.dontDestroyOnLoad(object); }

    template <class T>
    T* findObjectOfType(FindMode mode = FindMode::ActiveOnly) const;
    template <class T>
    std::vector<T*> findObjectsOfType(FindMode mode = FindMode::ActiveOnly) const;
    // Calls visit(object) for every object the mode finds, in creation order, until it answers false.
    // Active-only lookups walk the active objects alone, however many the pools keep waiting.
    template <class Visit>
    void visitObjects(FindMode mode, Visit&& visit) const;

    // A routine owned by the engine itself: it stops only by handle or when the engine goes.
    RoutineHandle startRoutine(Routine routine) { return routines_.start(std::move(routine), nullptr); }
    void stopRoutine(RoutineHandle handle) { routines_.stop(handle); }

    void step(double seconds);

    SingletonSlot& singletonSlot(std::size_t number) {
        if (number >= singletons_.size()) singletons_.resize(number + 1);
        return singletons_[number];
    }
    SingletonSlot& singletonSlot(std::type_index type) { return singletonSlot(SingletonSlotNumber(type)); }
    template <class T>
    SingletonSlot& singletonSlot() {
        return singletonSlot(SingletonSlotNumberOf<T>());
    }

  private:
    FrameTime time_;
    RoutineScheduler routines_{time_};
    TweenRunner tweens_{time_};
    // A deque: growing it keeps the slots already handed out where they are.
    std::deque<SingletonSlot> singletons_;
    RendererVisibility visibility_;
    // Before the graph: colliders leave the world while the graph tears down.
    PhysicsWorld physics_;
    SceneGraph graph_{*this, routines_, tweens_};
    SceneManager scenes_{*this, graph_};
};

// Installs an engine as Engine::current() for its lifetime, putting the previous one back afterwards.
class EngineScope {
  public:
    explicit EngineScope(Engine& engine);
    ~EngineScope();
    EngineScope(const EngineScope&) = delete;
    EngineScope& operator=(const EngineScope&) = delete;

  private:
    Engine* previous_;
};

template <class Visit>
void Engine::visitObjects(FindMode mode, Visit&& visit) const {
    if (mode == FindMode::ActiveOnly) {
        for (SceneObject* object : graph_.activeObjects()) {
            if (graph_.matches(*object, mode) && !visit(*object)) return;
        }
        return;
    }
    for (const auto& object : graph_.objects()) {
        if (graph_.matches(*object, mode) && !visit(*object)) return;
    }
}

template <class T>
T* Engine::findObjectOfType(FindMode mode) const {
    T* found = nullptr;
    visitObjects(mode, [&found](SceneObject& object) {
        found = object.getComponent<T>();
        return found == nullptr;
    });
    return found;
}

template <class T>
std::vector<T*> Engine::findObjectsOfType(FindMode mode) const {
    std::vector<T*> found;
    visitObjects(mode, [&found](SceneObject& object) {
        for (const auto& component : object.components()) {
            if (auto* match = dynamic_cast<T*>(component.get())) found.push_back(match);
        }
        return true;
    });
    return found;
}

}  // namespace convoy::platform
