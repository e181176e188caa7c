/*
 * Passes changes that touch the hierarchy or the hooks to the engine's scene graph, which keeps
 * its lists and flags in step, and answers questions about scene membership from the topmost
 * parent.
 */
#include "platform/scene_object.h"

#include "platform/engine.h"

namespace convoy::platform {

SceneObject::SceneObject(Engine& engine, std::string name) : engine_(&engine), name_(std::move(name)) {}

SceneObject::~SceneObject() = default;

void SceneObject::setActive(bool active) { engine_->graph().setActive(*this, active); }

SceneObject& SceneObject::root() {
    SceneObject* top = this;
    while (top->parent_ != nullptr) top = top->parent_;
    return *top;
}

void SceneObject::setParent(SceneObject* parent, bool worldPositionStays) {
    engine_->graph().setParent(*this, parent, worldPositionStays);
}

bool SceneObject::isTemplate() const {
    const SceneObject* top = this;
    while (top->parent_ != nullptr) top = top->parent_;
    return top->template_;
}

// Asks the root, as a child's own slot may be out of date. A template never counts as persistent.
bool SceneObject::isPersistent() const {
    const SceneObject* top = this;
    while (top->parent_ != nullptr) top = top->parent_;
    return !top->template_ && top->scene_ == SceneGraph::kPersistent;
}

void SceneObject::destroy() { engine_->graph().requestDestroy(*this); }

// The graph sets the component's owner and, if the object is already active, may run `awake` and
// `onEnable` before this returns.
void SceneObject::attach(std::unique_ptr<Component> component) {
    engine_->graph().attach(*this, std::move(component));
}

}  // namespace convoy::platform
