#include "core/time_manager.h"

#include <algorithm>

#include "platform/engine.h"

namespace convoy {

TimeManager& TimeManager::RegisterTimeUpdate(const void* owner, TimeUpdate action) {
    HandleOnUpdateTime.push_back({owner, std::move(action)});
    return *this;
}

TimeManager& TimeManager::UnregisterTimeUpdate(const void* owner) {
    const auto last = std::find_if(HandleOnUpdateTime.rbegin(), HandleOnUpdateTime.rend(),
                                   [owner](const Registration& r) { return r.owner == owner; });
    if (last != HandleOnUpdateTime.rend()) HandleOnUpdateTime.erase(std::next(last).base());
    return *this;
}

void TimeManager::start() {
    RegisterTimeUpdate(this, [this] { _CurrentTime += engine().time().deltaTime(); });
}

void TimeManager::update() {
    // A callback may register or unregister; this frame runs the list as it was.
    const auto callbacks = HandleOnUpdateTime;
    for (const auto& registration : callbacks) registration.action();
}

}  // namespace convoy
