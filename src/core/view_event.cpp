/*
 * Watches the object's sprite while the component is enabled; the engine's visibility service
 * calls back the listener methods, which raise the signals.
 */
#include "core/view_event.h"

#include "platform/engine.h"
#include "platform/render/sprite_renderer.h"

namespace convoy {

void ViewEvent::onEnable() {
    auto* sprite = getComponent<platform::SpriteRenderer>();
    if (sprite == nullptr) return;
    engine().visibility().watch(sceneObject().refTo<const platform::SpriteRenderer>(*sprite), *this);
}

void ViewEvent::onDisable() { engine().visibility().unwatch(*this); }

}  // namespace convoy
