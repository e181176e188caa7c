#include "core/time_manager.h"

#include <algorithm>

#include "platform/engine.h"

namespace convoy {

TimeManager& TimeManager::RegisterTimeUpdate(const void* owner, TimeUpdate action) {
    updateHandlers_.push_back({owner, std::move(action)});
    return *this;
}

TimeManager& TimeManager::UnregisterTimeUpdate(const void* owner) {
    const auto last = std::find_if(updateHandlers_.rbegin(), updateHandlers_.rend(),
                                   [owner](const Registration& r) { return r.owner == owner; });
    if (last != updateHandlers_.rend()) updateHandlers_.erase(std::next(last).base());
    return *this;
}

void TimeManager::start() {
    RegisterTimeUpdate(this, [this] { currentTime_ += engine().time().deltaTime(); });
}

void TimeManager::update() {
    // A callback may register or unregister; this frame runs the list as it was. The copy goes into a
    // buffer kept between frames, so a steady frame allocates nothing.
    running_.assign(updateHandlers_.begin(), updateHandlers_.end());
    for (const auto& registration : running_) registration.action();
    running_.clear();
}

}  // namespace convoy
