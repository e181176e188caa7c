#pragma once

#include <typeinfo>

#include "platform/engine.h"

namespace convoy {

// How a lower layer reaches a manager built above it without naming its class: the manager implements
// the interface I the lower layer declares and lists it in its Singleton base, and Seam<I> answers the
// scene's one instance of it, as the manager's own Instance() and InstanceAwake() would.
template <class I>
class Seam {
  public:
    static I* Instance() { return Stored(Slot(platform::Engine::current())); }

    static I* InstanceAwake() {
        platform::Engine& engine = platform::Engine::current();
        platform::SingletonSlot& slot = Slot(engine);
        if (I* stored = Stored(slot)) return stored;
        I* found = engine.findObjectOfType<I>();
        if (auto* component = dynamic_cast<platform::Component*>(found)) Store(slot, *component, *found);
        return found;
    }

    // Fills the slot of I with `component`, which is `asInterface` seen as I.
    static void Store(platform::SingletonSlot& slot, platform::Component& component, I& asInterface) {
        slot.instance = component.sceneObject().refTo<platform::Component>(component);
        slot.castFrom = &component;
        slot.asInterface = &asInterface;
    }

  private:
    static platform::SingletonSlot& Slot(platform::Engine& engine) { return engine.singletonSlot<I>(); }
    // Read on every frame by the waves and the board: the cast taken when stored is used while it stands.
    static I* Stored(const platform::SingletonSlot& slot) {
        const platform::Component* component = slot.instance.get();
        if (component == nullptr) return nullptr;
        if (component == slot.castFrom) return static_cast<I*>(slot.asInterface);
        return dynamic_cast<I*>(slot.instance.get());
    }
};

}  // namespace convoy
