/*
 * Forwards to the owning object and its engine's scene graph and routine scheduler. Everything
 * here goes through object_, which is null in a new or copied component, so constructors must not
 * call these methods.
 */
#include "platform/component.h"

#include "platform/engine.h"
#include "platform/log.h"

namespace convoy::platform {

Transform& Component::transform() const { return object_->transform(); }

Engine& Component::engine() const { return object_->engine(); }

void Component::setEnabled(bool enabled) { engine().graph().setEnabled(*this, enabled); }

RoutineHandle Component::startRoutine(Routine routine) {
    if (!object_->activeInHierarchy() || object_->isDestroyPending()) {
        LogWarning("routine: \"" + object_->name() + "\" is inactive; the routine was not started");
        return {};
    }
    // The component goes along as owner, by which stopAllRoutines finds its routines.
    return engine().routines().start(std::move(routine), this);
}

void Component::stopRoutine(RoutineHandle handle) { engine().routines().stop(handle); }

void Component::stopAllRoutines() { engine().routines().stopAllOf(*this); }

}  // namespace convoy::platform
