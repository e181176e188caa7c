/*
 * Creates, moves and destroys the objects of the hierarchy. New objects enter through `adopt` into
 * `objects_`, which owns them, while parents, children and the queues hold plain pointers. A
 * change of active flag or parent ends in `refresh`, which works out who is in the hierarchy and
 * passes the hooks on. Destruction runs from `requestDestroy` to `runDeferredDestroys`, which
 * retires, and then to `freeRetired`, which frees only while `busy_` is zero, so pointers held by
 * running code stay valid.
 */
#include "platform/scene_graph.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "platform/log.h"
#include "platform/scheduler.h"
#include "platform/tween.h"

namespace convoy::platform {

// Retiring runs hooks and stops routines and tweens, so the scheduler and the tween runner must
// outlive the graph.
SceneGraph::~SceneGraph() { retireEverything(); }

// Links the object but runs no hooks: it starts outside the hierarchy until a caller refreshes it.
// The reference stays good when `objects_` grows, as only the owning pointers move.
SceneObject& SceneGraph::adopt(std::string name, SceneObject* parent, SceneSlot scene, bool isTemplate) {
    if (parent != nullptr && parent->retired_) {
        LogWarning("scene: \"" + name + "\" was given a destroyed parent; it becomes a root");
        parent = nullptr;
    }
    // The constructor is private to keep every object in this registry.
    auto& object = *objects_.emplace_back(new SceneObject(engine_, std::move(name)));  // NOLINT
    object.scene_ = scene;
    object.template_ = isTemplate;
    object.sequence_ = nextSequence_++;
    if (parent != nullptr) {
        object.parent_ = parent;
        parent->children_.push_back(&object);
    }
    return object;
}

SceneObject& SceneGraph::createObject(std::string name, SceneObject* parent) {
    BusyScope busy(*this);
    SceneObject& object = adopt(std::move(name), parent, activeScene_, false);
    refresh(object);
    return object;
}

// Needs no refresh, as a template root is never in the hierarchy.
SceneObject& SceneGraph::createTemplate(std::string name) {
    return adopt(std::move(name), nullptr, buildingScene_ ? activeScene_ : kEngineWide, true);
}

// The hold is declared last and so ends first: the copy's hooks run while `busy_` is still raised,
// and nothing they destroy is freed under them.
SceneObject& SceneGraph::instantiate(const SceneObject& original, SceneObject* parent) {
    BusyScope busy(*this);
    ActivationHold hold(*this);
    return copyTree(original, parent);
}

// With A holding B, copying A under A adds the copy to A's children; walking that live list would
// copy the copy without end, whereas the list taken beforehand holds only B. The template flag is
// not carried over, so a copy of a template can become active.
SceneObject& SceneGraph::copyTree(const SceneObject& original, SceneObject* parent) {
    // Taken first: the copy may be going under the original itself.
    const std::vector<SceneObject*> originalChildren = original.children_;
    SceneObject& copy = adopt(original.name_, parent, activeScene_, false);
    copy.tag_ = original.tag_;
    copy.activeSelf_ = original.activeSelf_;
    copy.transform_.copyLocalFrom(original.transform_);
    refresh(copy);
    for (const auto& component : original.components_) {
        if (auto cloned = component->clone()) {
            attach(copy, std::move(cloned));
        } else {
            LogError("scene: a component of \"" + original.name_ + "\" cannot be copied and was left out");
        }
    }
    for (const SceneObject* child : originalChildren) copyTree(*child, &copy);
    return copy;
}

// A child requested before its parent leaves both queued, which is harmless because `retire` skips
// what is already retired. After the parent, a request for the child returns at once.
void SceneGraph::requestDestroy(SceneObject& object) {
    if (object.retired_ || object.destroyPending_) return;
    pendingDestroys_.push_back(&object);
    // Nothing of a doomed object runs again, even before the end of the frame.
    auto mark = [this](auto& self, SceneObject& node) -> void {
        node.destroyPending_ = true;
        for (const auto& component : node.components_) routines_.stopAllOf(*component);
        tweens_.killTweensOf(node);
        for (SceneObject* child : node.children_) self(self, *child);
    };
    mark(mark, object);
}

void SceneGraph::dontDestroyOnLoad(SceneObject& object) {
    SceneObject& root = object.root();
    if (!root.template_) root.scene_ = kPersistent;
}

void SceneGraph::setActive(SceneObject& object, bool active) {
    if (object.activeSelf_ == active) return;
    BusyScope busy(*this);
    object.activeSelf_ = active;
    refresh(object);
}

void SceneGraph::setParent(SceneObject& object, SceneObject* parent, bool worldPositionStays) {
    if (parent == object.parent_ || object.retired_) return;
    if (parent != nullptr && parent->retired_) {
        LogWarning("scene: \"" + object.name_ + "\" cannot move under a destroyed parent");
        return;
    }
    // The walk starts at the new parent itself, so an object given itself as parent is refused
    // too. A null parent skips it.
    for (const SceneObject* up = parent; up != nullptr; up = up->parent_) {
        if (up == &object) {
            LogError("scene: \"" + object.name_ + "\" cannot move under itself");
            return;
        }
    }
    BusyScope busy(*this);
    Transform& transform = object.transform_;
    // Read before the links change, while the old parents still define the world values.
    const Vector3 worldPosition = transform.position();
    const float worldRotation = transform.rotation();
    const Vector3 worldScale = transform.lossyScale();
    if (object.parent_ != nullptr) {
        // Scene and template flag count only on roots, so a child's own may be stale. It takes its
        // root's before leaving: a child detached from a persistent root stays persistent and
        // survives the next load.
        const SceneObject& oldRoot = object.root();
        object.scene_ = oldRoot.scene_;
        object.template_ = oldRoot.template_;
        std::erase(object.parent_->children_, &object);
    }
    object.parent_ = parent;
    if (parent != nullptr) parent->children_.push_back(&object);
    if (worldPositionStays) {
        transform.setPosition(worldPosition);
        transform.setRotation(worldRotation);
        transform.setLocalScale(parent == nullptr ? worldScale
                                                  : Unscaled(worldScale, parent->transform_.lossyScale()));
    }
    // Comes last so that hooks fired by the move see the new parent and the final transform.
    refresh(object);
}

bool SceneGraph::matches(const SceneObject& object, FindMode mode) const {
    // Covers retired objects as well, since `retire` sets this flag too.
    if (object.destroyPending_) return false;
    const SceneObject* root = &object;
    while (root->parent_ != nullptr) root = root->parent_;
    if (root->template_) return mode == FindMode::IncludeTemplates;
    return mode != FindMode::ActiveOnly || object.inHierarchy_;
}

void SceneGraph::runDeferredDestroys() {
    BusyScope busy(*this);
    // Hooks run by `retire` may request more destroys. These land in the emptied queue and are
    // handled in the same call, while the batch being walked stays untouched.
    while (!pendingDestroys_.empty()) {
        const std::vector<SceneObject*> batch = std::exchange(pendingDestroys_, {});
        for (SceneObject* object : batch) retire(*object);
    }
}

void SceneGraph::replaceActiveScene() {
    BusyScope busy(*this);
    // By index: teardown hooks may still create objects, which leave with the scene too.
    for (std::size_t i = 0; i < objects_.size(); ++i) {
        SceneObject& object = *objects_[i];
        if (!object.retired_ && object.parent_ == nullptr && object.scene_ == activeScene_) retire(object);
    }
    // Moved on only after the loop: objects made by teardown hooks still get the old slot and are
    // found at the end of `objects_`. The first load turns slot 2 into 3.
    activeScene_ = SceneSlot{static_cast<int>(activeScene_) + 1};
}

void SceneGraph::retireEverything() {
    {
        BusyScope busy(*this);
        for (std::size_t i = 0; i < objects_.size(); ++i) {
            SceneObject& object = *objects_[i];
            if (!object.retired_ && object.parent_ == nullptr) retire(object);
        }
    }
    // Outside the block, because the scope's own count would stop the freeing. If a caller is
    // still busy, the memory waits for a later call.
    freeRetired();
}

void SceneGraph::freeRetired() {
    if (busy_ > 0 || retiredCount_ == 0) return;
    // The queues are cleaned before `objects_`, as their tests read the very objects that the last
    // erase frees.
    std::erase_if(pendingStarts_, [](const Component* c) { return c->object_->retired_; });
    std::erase_if(pendingDestroys_, [](const SceneObject* o) { return o->retired_; });
    std::erase_if(objects_, [](const std::unique_ptr<SceneObject>& o) { return o->retired_; });
    retiredCount_ = 0;
}

SceneGraph::ActivationHold::ActivationHold(SceneGraph& graph) : graph_(graph) { ++graph_.holds_; }

SceneGraph::ActivationHold::~ActivationHold() noexcept(false) {
    // The count must reach zero before the flush, or `deliver` would queue the objects again. With
    // two nested holds the inner one goes from 2 to 1 and leaves the hooks to the outer.
    if (--graph_.holds_ > 0) return;
    // A build that failed half way does not get its hooks.
    if (std::uncaught_exceptions() > 0) {
        // Cleared so that a later activation can queue these objects again.
        for (SceneObject* object : graph_.heldActivations_) object->activationQueued_ = false;
        graph_.heldActivations_.clear();
        return;
    }
    graph_.flushActivations();
}

}  // namespace convoy::platform
