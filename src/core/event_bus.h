#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/event_callback.h"

namespace convoy {

// Callback lists by key text, run synchronously. A post runs the list as it was when the post began:
// registrations and removals made by a running callback count from the next post. A callback that throws
// stops the post and the exception reaches the poster.
class EventBus {
  public:
    // Registering the same handler twice makes it run twice per post.
    void Register(std::string_view key, EventCallback callback);
    // Removes the most recent matching registration. The key stays, even with an empty list.
    void Remove(std::string_view key, const EventCallback& callback);
    // An absent key does nothing; an empty list removes its key.
    void Post(std::string_view key, const EventPayload& payload);
    void Clear() { _PoolEvent.clear(); }

    bool HasKey(std::string_view key) const { return _PoolEvent.find(key) != _PoolEvent.end(); }
    std::size_t CallbackCount(std::string_view key) const;

  private:
    struct TextHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
    };
    // Lists are replaced, never edited, so a post in progress keeps the one it started with.
    using CallbackList = std::shared_ptr<const std::vector<EventCallback>>;

    std::unordered_map<std::string, CallbackList, TextHash, std::equal_to<>>
        _PoolEvent;  // NOLINT(bugprone-reserved-identifier): the design's name
};

}  // namespace convoy
