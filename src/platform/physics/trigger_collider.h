#pragma once

#include <cstdint>
#include <functional>
#include <utility>

#include "platform/component.h"
#include "platform/signal.h"

namespace convoy::platform {

class Collider2D;

enum class TriggerSubscription : std::uint32_t { None = 0 };

// One kind of trigger report with its subscribers. Subscribers may come and go while it is being raised:
// one removed then is not called, one added then waits for the next report.
class TriggerEvent {
  public:
    using Handler = std::function<void(Collider2D& other)>;

    // An empty handler is refused (TriggerSubscription::None).
    TriggerSubscription add(Handler handler) {
        return static_cast<TriggerSubscription>(subscribers_.Add(std::move(handler)));
    }
    void remove(TriggerSubscription subscription) { subscribers_.Remove(static_cast<int>(subscription)); }

    void raise(Collider2D& other) { subscribers_.Raise(other); }

  private:
    Signal<Collider2D&> subscribers_;
};

// Sits beside a trigger collider (a collider with isTrigger set) and passes on what the physics pass finds:
// the enter event when a collider of another object (a trigger too) starts to overlap the trigger, the exit
// event when it stops or leaves the world (at once when disabled or deactivated, with the frame's destroys
// when destroyed). With no subscriber nothing happens.
class TriggerCollider : public ComponentOf<TriggerCollider> {
  public:
    TriggerCollider() = default;
    // A copy is a new trigger area: the subscribers stay with the original.
    TriggerCollider(const TriggerCollider& other) : ComponentOf(other) {}

    TriggerEvent& enterEvent() { return enter_; }
    TriggerEvent& exitEvent() { return exit_; }

  private:
    TriggerEvent enter_;
    TriggerEvent exit_;
};

}  // namespace convoy::platform
