// The hook side of the scene graph: who hears awake, onEnable, start, update, lateUpdate, onDisable and
// onDestroy, and when.
#include <utility>
#include <vector>

#include "platform/scene_graph.h"
#include "platform/scheduler.h"
#include "platform/tween.h"

namespace convoy::platform {

namespace {

// A root is in the hierarchy unless it is a template; anything else follows its parent.
bool ParentAllows(const SceneObject* parent, bool isTemplate) {
    return parent != nullptr ? parent->activeInHierarchy() : !isTemplate;
}

}  // namespace

void SceneGraph::refresh(SceneObject& top) {
    // Flags first, over the whole subtree, so hooks see a consistent hierarchy; then the hooks, parents
    // before children. A hook may flip an object back: the nested refresh has then done the work.
    // Pools flip objects every frame, so the changed objects go on one shared stack: a nested refresh
    // stacks its own above ours and takes them off again before it returns.
    const std::size_t first = changed_.size();
    struct Unstack {
        std::vector<SceneObject*>& stack;
        std::size_t first;
        ~Unstack() { stack.resize(first); }
    } unstack{changed_, first};
    auto mark = [this](auto& self, SceneObject& node) -> void {
        const bool want = node.activeSelf_ && !node.retired_ && ParentAllows(node.parent_, node.template_);
        if (want == node.inHierarchy_) return;
        setInHierarchy(node, want);
        changed_.push_back(&node);
        for (SceneObject* child : node.children_) self(self, *child);
    };
    mark(mark, top);
    const std::size_t end = changed_.size();
    // By index: the hooks' own refreshes may grow the stack and move it.
    for (std::size_t i = first; i < end; ++i) {
        SceneObject& node = *changed_[i];
        if (node.inHierarchy_) {
            deliver(node);
        } else {
            withdraw(node);
        }
    }
}

void SceneGraph::deliver(SceneObject& object) {
    if (holds_ > 0) {
        if (!object.activationQueued_) {
            object.activationQueued_ = true;
            heldActivations_.push_back(&object);
        }
        return;
    }
    for (std::size_t i = 0; i < object.components_.size() && object.inHierarchy_; ++i) {
        sync(*object.components_[i]);
    }
}

void SceneGraph::withdraw(SceneObject& object) {
    for (std::size_t i = 0; i < object.components_.size(); ++i) {
        Component& component = *object.components_[i];
        sync(component);
        routines_.stopAllOf(component);
    }
}

void SceneGraph::sync(Component& component) {
    SceneObject& object = *component.object_;
    if (object.inHierarchy_ && !component.awoken_) {
        if (holds_ > 0) {
            deliver(object);
            return;
        }
        component.awoken_ = true;
        component.awake();
    }
    const bool want = object.inHierarchy_ && component.enabled_;
    if (want && !component.enableDelivered_) {
        component.enableDelivered_ = true;
        component.onEnable();
        if (!component.started_ && !component.startQueued_) {
            component.startQueued_ = true;
            pendingStarts_.push_back(&component);
        }
    } else if (!want && component.enableDelivered_) {
        component.enableDelivered_ = false;
        component.onDisable();
    }
}

void SceneGraph::attach(SceneObject& object, std::unique_ptr<Component> component) {
    BusyScope busy(*this);
    Component& added = *component;
    added.object_ = &object;
    object.components_.push_back(std::move(component));
    ++object.hookedComponents_;
    if (object.inHierarchy_) sync(added);
}

void SceneGraph::setEnabled(Component& component, bool enabled) {
    if (component.enabled_ == enabled) return;
    BusyScope busy(*this);
    component.enabled_ = enabled;
    sync(component);
}

void SceneGraph::flushActivations() {
    const std::vector<SceneObject*> batch = std::exchange(heldActivations_, {});
    for (SceneObject* object : batch) {
        object->activationQueued_ = false;
        if (object->inHierarchy_) deliver(*object);
    }
}

void SceneGraph::retire(SceneObject& top) {
    if (top.retired_) return;
    BusyScope busy(*this);
    std::vector<SceneObject*> subtree;
    auto collect = [&subtree](auto& self, SceneObject& node) -> void {
        subtree.push_back(&node);
        for (SceneObject* child : node.children_) self(self, *child);
    };
    collect(collect, top);
    for (SceneObject* node : subtree) {
        node->retired_ = true;
        node->destroyPending_ = true;
        setInHierarchy(*node, false);
    }
    for (SceneObject* node : subtree) {
        withdraw(*node);
        tweens_.killTweensOf(*node);
    }
    for (SceneObject* node : subtree) {
        for (std::size_t i = 0; i < node->components_.size(); ++i) {
            Component& component = *node->components_[i];
            if (component.awoken_) component.onDestroy();
        }
    }
    for (SceneObject* node : subtree) node->life_->alive = false;
    retiredCount_ += subtree.size();
    if (top.parent_ != nullptr && !top.parent_->retired_) std::erase(top.parent_->children_, &top);
    top.parent_ = nullptr;
}

}  // namespace convoy::platform
