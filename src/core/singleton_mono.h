#pragma once

#include <string>
#include <typeinfo>

#include "platform/engine.h"
#include "platform/type_name.h"

namespace convoy {

// Base of the self-creating services: asking for `instance()` finds or makes the one T, kept across
// scene changes. A class may name the object made for it with `static constexpr const char*
// kSingletonObjectName`; otherwise the object is named after the class.
template <class T>
class SingletonMono : public platform::ComponentOf<T> {
  public:
    static T* instance() {
        platform::Engine& engine = platform::Engine::current();
        platform::SingletonSlot& slot = Slot(engine);
        if (Stored(slot) == nullptr) CreateOnDemand(engine, slot);
        return Stored(slot);
    }

    // When the last instance was destroyed, in the engine's unscaled time; -1 when none was.
    static double _destroyedTime() { return Slot(platform::Engine::current()).destroyedTime; }

  protected:
    virtual void AwakeSingleton() {}

    void awake() override {
        platform::SingletonSlot& slot = Slot(this->engine());
        T* self = static_cast<T*>(this);
        const T* current = Stored(slot);
        if (current == nullptr) {
            Store(slot, self);
            slot.destroyedTime = -1.0;
            this->engine().dontDestroyOnLoad(this->sceneObject());
            AwakeSingleton();
        } else if (current != self) {
            this->sceneObject().setActive(false);
            this->sceneObject().destroy();
        } else {
            AwakeSingleton();
        }
    }

    void onDestroy() override {
        platform::SingletonSlot& slot = Slot(this->engine());
        if (slot.instance.refersTo(this)) slot.instance = {};
        slot.destroyedTime = Now(this->engine());
    }

  private:
    static platform::SingletonSlot& Slot(platform::Engine& engine) { return engine.singletonSlot<T>(); }
    static T* Stored(const platform::SingletonSlot& slot) { return static_cast<T*>(slot.instance.get()); }
    static void Store(platform::SingletonSlot& slot, T* instance) {
        slot.instance = instance->sceneObject().template refTo<platform::Component>(*instance);
    }
    // Unscaled, so "destroyed in this very frame" still means one frame while the game is paused.
    static double Now(platform::Engine& engine) { return engine.time().unscaledTime(); }

    static std::string ObjectName() {
        if constexpr (requires { T::kSingletonObjectName; }) {
            return T::kSingletonObjectName;
        } else {
            return platform::UnqualifiedTypeName(typeid(T));
        }
    }

    static void CreateOnDemand(platform::Engine& engine, platform::SingletonSlot& slot) {
        // Destroyed this very frame (the application closing): not brought back.
        if (slot.destroyedTime == Now(engine)) return;
        if (T* existing = Stored(slot)) {
            engine.dontDestroyOnLoad(existing->sceneObject());
            return;
        }
        if (T* found = engine.findObjectOfType<T>()) {
            Store(slot, found);
            return;
        }
        if (const T* original = engine.findObjectOfType<T>(platform::FindMode::IncludeTemplates)) {
            platform::SceneObject& copy = engine.instantiate(original->sceneObject());
            if (T* taken = copy.getComponent<T>()) {
                Store(slot, taken);
                engine.dontDestroyOnLoad(copy);
                return;
            }
        }
        platform::SceneObject& object = engine.createObject(ObjectName());
        engine.dontDestroyOnLoad(object);
        T& added = object.addComponent<T>();
        if (Stored(slot) == nullptr) Store(slot, &added);
    }
};

}  // namespace convoy
