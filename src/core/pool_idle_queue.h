#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/object_ref.h"
#include "platform/scene_object.h"

namespace convoy {

// One pool's idle objects, earliest returned first. Objects leave and come back every frame of a fight,
// so the queue runs round a ring that only grows while the pool does: steady play allocates nothing.
class PoolIdleQueue {
  public:
    using Entry = platform::ObjectRef<platform::SceneObject>;

    PoolIdleQueue();
    // Each queue marks the objects it holds with its own number: a copy would answer for the original's.
    PoolIdleQueue(const PoolIdleQueue&) = delete;
    PoolIdleQueue& operator=(const PoolIdleQueue&) = delete;

    bool empty() const { return count_ == 0; }
    std::size_t size() const { return count_; }

    // The earliest entry, taken off the queue; an empty reference when the queue is empty.
    Entry Take();
    // An object waits in one queue at a time.
    void File(Entry entry);
    // Whether the live object is filed, in one step (returns come every frame and a queue holds hundreds);
    // an entry whose object was destroyed never matches.
    bool Holds(const platform::SceneObject& object) const { return object.keeperMark() == mark_; }
    // Every entry, earliest first.
    template <class Visit>
    void ForEach(Visit&& visit) const {
        for (std::size_t i = 0; i < count_; ++i) visit(ring_[(head_ + i) % ring_.size()]);
    }

  private:
    void Grow();

    std::uint32_t mark_;
    std::vector<Entry> ring_;
    std::size_t head_ = 0;
    std::size_t count_ = 0;
};

}  // namespace convoy
