#pragma once

#include "core/event_bus.h"
#include "core/singleton.h"

namespace convoy {

// The scene component both game buses are made of: one EventBus behind a Singleton, keyed by
// `Derived::KeyText(key)`. Each operation answers the dispatcher, for chaining.
template <class Derived, class Key>
class EventDispatcher : public Singleton<Derived> {
  public:
    Derived& RegisterEvent(const Key& key, const EventCallback& action) {
        bus_.Register(Derived::KeyText(key), action);
        return self();
    }
    Derived& RemoveEvent(const Key& key, const EventCallback& action) {
        bus_.Remove(Derived::KeyText(key), action);
        return self();
    }
    Derived& PostEvent(const Key& key, const EventPayload& param = {}) {
        bus_.Post(Derived::KeyText(key), param);
        return self();
    }
    void Clear() { bus_.Clear(); }

    const EventBus& Events() const { return bus_; }

  private:
    Derived& self() { return static_cast<Derived&>(*this); }

    EventBus bus_;
};

}  // namespace convoy
