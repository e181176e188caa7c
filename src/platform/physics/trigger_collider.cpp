/*
 * Runs the handler list behind a trigger event so that it can change while a raise is walking it.
 * A removal during a raise only marks its entry, and the outermost raise erases the marked ones as
 * it ends.
 */
#include "platform/physics/trigger_collider.h"

#include <algorithm>

namespace convoy::platform {

TriggerSubscription TriggerEvent::add(Handler handler) {
    if (!handler) return TriggerSubscription::None;
    const auto id = static_cast<TriggerSubscription>(++lastId_);
    // The handler sits behind a pointer because an add from inside a running handler may
    // reallocate entries_; the function being executed stays where it is.
    entries_.push_back({id, std::make_unique<Handler>(std::move(handler))});
    return id;
}

void TriggerEvent::remove(TriggerSubscription subscription) {
    const auto found = std::find_if(entries_.begin(), entries_.end(),
                                    [subscription](const Entry& entry) { return entry.id == subscription; });
    if (found == entries_.end()) return;
    if (raising_ > 0) {
        found->removed = true;
    } else {
        entries_.erase(found);
    }
}

void TriggerEvent::raise(Collider2D& other) {
    struct Raising {
        TriggerEvent& event;
        explicit Raising(TriggerEvent& e) : event(e) { ++event.raising_; }
        ~Raising() {
            // Handlers may raise the event again, so only the raise that brings the count back to
            // zero may erase; an inner one would shift the entries under the outer loop's index.
            if (--event.raising_ == 0) {
                std::erase_if(event.entries_, [](const Entry& entry) { return entry.removed; });
            }
        }
        Raising(const Raising&) = delete;
        Raising& operator=(const Raising&) = delete;
    } raising(*this);
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (!entries_[i].removed) (*entries_[i].handler)(other);
    }
}

}  // namespace convoy::platform
