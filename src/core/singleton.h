#pragma once

#include <typeinfo>

#include "core/seam.h"
#include "platform/engine.h"

namespace convoy {

// Base of the scene managers: the one instance of T in the running engine. A second object of T destroys
// itself when it wakes. T overrides awake/onDestroy only by calling these first. Each of `Seams` is an
// interface T implements for a lower layer: the instance is found through Seam<I> as well (core/seam.h).
template <class T, class... Seams>
class Singleton : public platform::ComponentOf<T> {
  public:
    // None until an instance woke or was found; none again once that object is destroyed.
    static T* Instance() { return Stored(Slot(platform::Engine::current())); }

    static T* InstanceAwake() {
        platform::Engine& engine = platform::Engine::current();
        platform::SingletonSlot& slot = Slot(engine);
        if (Stored(slot) == nullptr) Store(slot, engine.findObjectOfType<T>());
        return Stored(slot);
    }

    // Set on the scene object: whether the instance survives scene changes.
    bool _IsPersistent = false;  // NOLINT(bugprone-reserved-identifier): the design's name

  protected:
    void awake() override {
        platform::SingletonSlot& slot = Slot(this->engine());
        T* self = static_cast<T*>(this);
        const T* current = Stored(slot);
        if (current != nullptr && current != self) {
            this->sceneObject().destroy();
            return;
        }
        Store(slot, self);
        (Seam<Seams>::Store(Slot<Seams>(this->engine()), *self, *self), ...);
        if (_IsPersistent) this->engine().dontDestroyOnLoad(this->sceneObject());
    }

    void onDestroy() override {
        // Whichever object goes, a rejected duplicate included.
        if (_IsPersistent) return;
        Slot(this->engine()).instance = {};
        ((Slot<Seams>(this->engine()).instance = {}), ...);
    }

  private:
    template <class Key = T>
    static platform::SingletonSlot& Slot(platform::Engine& engine) {
        return engine.singletonSlot<Key>();
    }
    static T* Stored(const platform::SingletonSlot& slot) { return static_cast<T*>(slot.instance.get()); }
    static void Store(platform::SingletonSlot& slot, T* instance) {
        slot.instance = instance == nullptr
                            ? platform::ObjectRef<platform::Component>{}
                            : instance->sceneObject().template refTo<platform::Component>(*instance);
    }
};

}  // namespace convoy
