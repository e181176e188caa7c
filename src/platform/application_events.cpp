/*
 * Finds the listeners through the engine's type search and calls them in turn before returning.
 */
#include "platform/application_events.h"

#include "platform/engine.h"

namespace convoy::platform {

void NotifyApplicationPause(Engine& engine, bool paused) {
    for (ApplicationPauseListener* listener : engine.findObjectsOfType<ApplicationPauseListener>()) {
        listener->onApplicationPause(paused);
    }
}

}  // namespace convoy::platform
