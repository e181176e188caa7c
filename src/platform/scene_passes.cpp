// The per-frame side of the scene graph: the start, update and late-update passes, and the list of active
// objects they walk.
#include <algorithm>
#include <vector>

#include "platform/scene_graph.h"

namespace convoy::platform {

void SceneGraph::setInHierarchy(SceneObject& object, bool inHierarchy) {
    if (object.inHierarchy_ == inHierarchy) return;
    object.inHierarchy_ = inHierarchy;
    const auto place = std::lower_bound(
        active_.begin(), active_.end(), object.sequence_,
        [](const SceneObject* other, std::uint64_t sequence) { return other->sequence_ < sequence; });
    const auto index = static_cast<std::size_t>(place - active_.begin());
    if (inHierarchy) {
        active_.insert(place, &object);
        if (index < passNext_) ++passNext_;
    } else if (place != active_.end() && *place == &object) {
        active_.erase(place);
        if (index < passNext_) --passNext_;
    }
}

void SceneGraph::runStarts() {
    BusyScope busy(*this);
    // By index: a start may enable more components, which start in this same pass.
    for (std::size_t i = 0; i < pendingStarts_.size(); ++i) {
        Component& component = *pendingStarts_[i];
        component.startQueued_ = false;
        if (component.started_ || !component.enableDelivered_ || component.object_->destroyPending_) continue;
        component.started_ = true;
        component.start();
    }
    pendingStarts_.clear();
}

template <class Hook>
void SceneGraph::runPass(Hook&& hook) {
    BusyScope busy(*this);
    // Hooks may activate and deactivate objects: those joining behind the cursor wait for the next frame,
    // those joining ahead are reached; objects created during the pass are reached but not started yet.
    passNext_ = 0;
    while (passNext_ < active_.size()) {
        SceneObject& object = *active_[passNext_++];
        if (object.destroyPending_ || object.hookedComponents_ == 0) continue;
        const auto& components = object.components_;
        for (std::size_t j = 0; j < components.size(); ++j) {
            if (!object.inHierarchy_ || object.destroyPending_) break;
            Component& component = *components[j];
            if (isLive(component)) hook(component);
        }
    }
}

void SceneGraph::forgetIfHookless(Component& component) {
    if (!component.hasUpdate_ && !component.hasLateUpdate_) --component.object_->hookedComponents_;
}

std::vector<const Component*> SceneGraph::liveComponents() const {
    std::vector<const Component*> live;
    for (const SceneObject* object : active_) {
        if (object->destroyPending_) continue;
        for (const auto& component : object->components_) {
            if (isLive(*component)) live.push_back(component.get());
        }
    }
    return live;
}

void SceneGraph::runUpdates() {
    runPass([](Component& component) {
        if (!component.hasUpdate_) return;
        component.update();
        if (!component.hasUpdate_) forgetIfHookless(component);
    });
}

void SceneGraph::runLateUpdates() {
    runPass([](Component& component) {
        if (!component.hasLateUpdate_) return;
        component.lateUpdate();
        if (!component.hasLateUpdate_) forgetIfHookless(component);
    });
}

}  // namespace convoy::platform
