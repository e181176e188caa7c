/*
 * Hands work from other threads to the main thread through the component held in the current
 * engine's singleton slot. The first one to wake takes the slot, Enqueue fills queue_ under the
 * lock, and Drain moves that work to running_ and runs it.
 */
#include "ads/all_in_one_main_thread_dispatcher.h"

#include <typeinfo>
#include <utility>

#include "platform/engine.h"

namespace convoy {
namespace {

platform::SingletonSlot& Slot() {
    return platform::Engine::current().singletonSlot(typeid(AllInOneMainThreadDispatcher));
}

}  // namespace

void AllInOneMainThreadDispatcher::awake() {
    platform::SingletonSlot& slot = Slot();
    if (slot.instance.get() == nullptr) slot.instance = sceneObject().refTo<platform::Component>(*this);
}

void AllInOneMainThreadDispatcher::onDestroy() {
    platform::SingletonSlot& slot = Slot();
    // A duplicate never took the slot, so its destruction must not empty it.
    if (slot.instance.get() == this) slot.instance = {};
}

AllInOneMainThreadDispatcher* AllInOneMainThreadDispatcher::Instance() {
    return static_cast<AllInOneMainThreadDispatcher*>(Slot().instance.get());
}

bool AllInOneMainThreadDispatcher::Exists() { return Instance() != nullptr; }

void AllInOneMainThreadDispatcher::Enqueue(std::function<void()> action) {
    const std::scoped_lock guard(lock_);
    queue_.push_back(std::move(action));
}

void AllInOneMainThreadDispatcher::Drain() {
    {
        const std::scoped_lock guard(lock_);
        if (queue_.empty()) return;
        running_.swap(queue_);
    }
    // running_ is walked without the lock, so an action must not call Drain itself.
    for (auto& action : running_) action();
    running_.clear();
}

}  // namespace convoy
