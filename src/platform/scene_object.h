#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/component.h"
#include "platform/object_ref.h"
#include "platform/transform.h"

namespace convoy::platform {

// Which part of the world a root object belongs to.
enum class SceneSlot : int {};

// A thing in the scene: a name, a tag, an active flag, a place in the hierarchy, a transform and the
// components that give it behaviour (and, later, its looks). Owned by the engine; created through it and
// destroyed with `destroy()`, which takes effect at the end of the frame.
class SceneObject {
  public:
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;
    ~SceneObject();

    Engine& engine() const { return *engine_; }

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }
    bool compareTag(std::string_view tag) const { return tag_ == tag; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return inHierarchy_; }
    void setActive(bool active);

    SceneObject* parent() const { return parent_; }
    const std::vector<SceneObject*>& children() const { return children_; }
    SceneObject& root();
    // Keeps the world position and rotation by default, as moving an object between holders should.
    void setParent(SceneObject* parent, bool worldPositionStays = true);

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    // A template lives outside every scene: never active in the hierarchy, only copied.
    bool isTemplate() const;
    // Kept across scene loads (see Engine::dontDestroyOnLoad).
    bool isPersistent() const;
    bool isDestroyPending() const { return destroyPending_; }
    // Deferred to the end of the frame, children included; its routines and tweens stop right away.
    void destroy();

    ObjectRef<SceneObject> ref() { return {this, life_}; }
    template <class T>
    ObjectRef<T> refTo(T& component) {
        return {&component, life_};
    }

    template <class T, class... Args>
    T& addComponent(Args&&... args);
    template <class T>
    T* getComponent() const;
    // This object first, then its children depth first; inactive objects only when asked.
    template <class T>
    T* getComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> getComponentsInChildren(bool includeInactive = false) const;
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Noted by whoever keeps the object aside (a pool's idle queue), so it can tell in one step whether it
    // keeps it; 0 while nobody does. A new object starts at 0, whatever address it has.
    std::uint32_t keeperMark() const { return keeperMark_; }
    void setKeeperMark(std::uint32_t mark) { keeperMark_ = mark; }

  private:
    friend class SceneGraph;
    SceneObject(Engine& engine, std::string name);
    void attach(std::unique_ptr<Component> component);

    Engine* engine_;
    std::string name_;
    std::string tag_ = "Untagged";
    SceneObject* parent_ = nullptr;
    std::vector<SceneObject*> children_;
    std::vector<std::unique_ptr<Component>> components_;
    Transform transform_{*this};
    std::shared_ptr<Lifetime> life_ = std::make_shared<Lifetime>();
    SceneSlot scene_{};           // meaningful on roots
    std::uint64_t sequence_ = 0;  // creation order, which the update passes follow
    std::uint32_t keeperMark_ = 0;
    // Components whose update or lateUpdate may be more than the do-nothing default: the passes skip an
    // object with none without reading its components.
    std::uint32_t hookedComponents_ = 0;
    bool template_ = false;
    bool activeSelf_ = true;
    bool inHierarchy_ = false;
    bool destroyPending_ = false;
    bool retired_ = false;
    bool activationQueued_ = false;
};

template <class T, class... Args>
T& SceneObject::addComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "components derive from Component");
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& added = *component;
    attach(std::move(component));
    return added;
}

template <class T>
T* SceneObject::getComponent() const {
    for (const auto& component : components_) {
        if (auto* found = dynamic_cast<T*>(component.get())) return found;
    }
    return nullptr;
}

template <class T>
T* SceneObject::getComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !inHierarchy_) return nullptr;
    if (T* own = getComponent<T>()) return own;
    for (const SceneObject* child : children_) {
        if (T* found = child->getComponentInChildren<T>(includeInactive)) return found;
    }
    return nullptr;
}

template <class T>
std::vector<T*> SceneObject::getComponentsInChildren(bool includeInactive) const {
    std::vector<T*> found;
    if (!includeInactive && !inHierarchy_) return found;
    for (const auto& component : components_) {
        if (auto* match = dynamic_cast<T*>(component.get())) found.push_back(match);
    }
    for (const SceneObject* child : children_) {
        auto below = child->getComponentsInChildren<T>(includeInactive);
        found.insert(found.end(), below.begin(), below.end());
    }
    return found;
}

template <class T>
T* Component::getComponent() const {
    return object_->getComponent<T>();
}

template <class T>
T* Component::getComponentInChildren(bool includeInactive) const {
    return object_->getComponentInChildren<T>(includeInactive);
}

}  // namespace convoy::platform
