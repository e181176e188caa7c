/*
 * Keeps subscriber lists by key and changes them by copy and swap. Register and Remove build a new
 * list and put it in the map, while Post holds on to the list it found, so callbacks may change
 * the bus while they run.
 */
#include "core/event_bus.h"

#include <algorithm>

namespace convoy {

void EventBus::Register(std::string_view key, EventCallback callback) {
    auto found = _PoolEvent.find(key);
    auto list = found == _PoolEvent.end() ? std::make_shared<std::vector<EventCallback>>()
                                          : std::make_shared<std::vector<EventCallback>>(*found->second);
    list->push_back(std::move(callback));
    if (found == _PoolEvent.end()) {
        _PoolEvent.emplace(std::string(key), std::move(list));
    } else {
        found->second = std::move(list);
    }
}

void EventBus::Remove(std::string_view key, const EventCallback& callback) {
    const auto found = _PoolEvent.find(key);
    if (found == _PoolEvent.end()) return;
    const std::vector<EventCallback>& current = *found->second;
    // Searches from the back to find the newest match. With A, B, A and A to remove, the distance
    // to rend is 3, so index 2 is erased and the first A stays.
    const auto match = std::find(current.rbegin(), current.rend(), callback);
    if (match == current.rend()) return;
    auto list = std::make_shared<std::vector<EventCallback>>(current);
    list->erase(list->begin() + (std::distance(match, current.rend()) - 1));
    found->second = std::move(list);
}

void EventBus::Post(std::string_view key, const EventPayload& payload) {
    const auto found = _PoolEvent.find(key);
    if (found == _PoolEvent.end()) return;
    if (found->second->empty()) {
        _PoolEvent.erase(found);
        return;
    }
    // This copy of the pointer keeps the list alive even if a callback replaces it or clears the
    // bus.
    const CallbackList snapshot = found->second;
    for (const EventCallback& callback : *snapshot) callback(payload);
}

std::size_t EventBus::CallbackCount(std::string_view key) const {
    const auto found = _PoolEvent.find(key);
    return found == _PoolEvent.end() ? 0 : found->second->size();
}

}  // namespace convoy
