/*
 * Finds the one existing HelperMono, even on an inactive object, and otherwise makes a new object
 * that survives scene loads.
 */
#include "core/helper_mono.h"

#include "platform/engine.h"

namespace convoy {

HelperMono& HelperMono::instance() {
    auto& engine = platform::Engine::current();
    if (auto* found = engine.findObjectOfType<HelperMono>(platform::FindMode::IncludeInactive)) return *found;
    auto& object = engine.createObject(ObjectName);
    engine.dontDestroyOnLoad(object);
    return object.addComponent<HelperMono>();
}

}  // namespace convoy
