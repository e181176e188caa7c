#pragma once

#include <cstdint>
#include <memory>
#include <type_traits>

#include "platform/routine.h"

namespace convoy::platform {

class Engine;
class SceneObject;
class Transform;

// Behaviour attached to a scene object. The engine calls the hooks in this order:
//   awake      once, when the object is first active in the hierarchy (even if this component is disabled)
//   onEnable   each time the component becomes enabled on an object active in the hierarchy
//   start      once, at the start of the frame after its first onEnable, before its first update
//   update     every frame while enabled and active, after start
//   lateUpdate every frame, after every update and the routine pass
//   onDisable  when the component is disabled, or the object or an ancestor is deactivated or destroyed
//   onDestroy  when the object is destroyed, if awake ran
// Deactivating the object (not disabling the component) stops the component's routines.
class Component {
  public:
    virtual ~Component() = default;
    Component& operator=(const Component&) = delete;

    SceneObject& sceneObject() const { return *object_; }
    Transform& transform() const;
    Engine& engine() const;

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    bool isActiveAndEnabled() const { return enableDelivered_; }

    template <class T>
    T* getComponent() const;
    template <class T>
    T* getComponentInChildren(bool includeInactive = false) const;

    // Runs the routine at once up to its first wait; refused (empty handle, warning) on an inactive object.
    RoutineHandle startRoutine(Routine routine);
    void stopRoutine(RoutineHandle handle);
    void stopAllRoutines();

    // A fresh copy for instantiating; none when the component cannot be copied. See ComponentOf.
    virtual std::unique_ptr<Component> clone() const = 0;

  protected:
    Component() = default;
    // Copies carry their settings, never the original's place in the scene or its run state.
    Component(const Component& other) : enabled_(other.enabled_) {}

    virtual void awake() {}
    virtual void onEnable() {}
    virtual void start() {}
    // Most components have no per-frame hooks: the first call of a default marks the component, and the
    // passes skip it from then on. An override therefore never calls these.
    virtual void update() { hasUpdate_ = false; }
    virtual void lateUpdate() { hasLateUpdate_ = false; }
    virtual void onDisable() {}
    virtual void onDestroy() {}

  private:
    friend class SceneGraph;
    friend class RoutineScheduler;

    SceneObject* object_ = nullptr;
    std::uint32_t routineCount_ = 0;
    bool enabled_ = true;
    bool awoken_ = false;
    bool enableDelivered_ = false;
    bool started_ = false;
    bool startQueued_ = false;
    bool hasUpdate_ = true;
    bool hasLateUpdate_ = true;
};

// Base for concrete components: `class Health : public ComponentOf<Health> {...}`, or over another
// component class: `class Boss : public ComponentOf<Boss, Enemy>`. Instantiating copies the component
// with its copy constructor; pointers it holds to other objects are copied as they are, so a component
// that refers into its own tree re-points itself (typically in awake) when that matters.
template <class Derived, class Base = Component>
class ComponentOf : public Base {
  public:
    using Base::Base;

    std::unique_ptr<Component> clone() const override {
        if constexpr (std::is_copy_constructible_v<Derived>) {
            return std::make_unique<Derived>(static_cast<const Derived&>(*this));
        } else {
            return nullptr;
        }
    }
};

}  // namespace convoy::platform

#include "platform/scene_object.h"  // the member templates above are defined there
