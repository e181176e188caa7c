/*
 * Keeps a first-in, first-out queue in a ring: head_ is the oldest entry and new ones go in count_
 * places further on. File sets the queue's mark on an object and Take clears it.
 */
#include "core/pool_idle_queue.h"

#include <algorithm>
#include <utility>

namespace convoy {
namespace {

constexpr std::size_t kFirstRing = 8;

// Counts from 1, which leaves 0 free for an object that is in no queue.
std::uint32_t NewMark() {
    static std::uint32_t last = 0;
    return ++last;
}

}  // namespace

PoolIdleQueue::PoolIdleQueue() : mark_(NewMark()) {}

PoolIdleQueue::Entry PoolIdleQueue::Take() {
    if (count_ == 0) return {};
    Entry taken = std::exchange(ring_[head_], {});
    head_ = (head_ + 1) % ring_.size();
    --count_;
    if (platform::SceneObject* object = taken.get()) object->setKeeperMark(0);
    return taken;
}

void PoolIdleQueue::File(Entry entry) {
    // Has to come before the modulo below, since a new queue's ring has size 0. With size 8, head_
    // 6 and count_ 5 the entry lands in slot 3.
    if (count_ == ring_.size()) Grow();
    if (platform::SceneObject* object = entry.get()) object->setKeeperMark(mark_);
    ring_[(head_ + count_) % ring_.size()] = std::move(entry);
    ++count_;
}

void PoolIdleQueue::Grow() {
    std::vector<Entry> bigger(std::max(kFirstRing, ring_.size() * 2));
    for (std::size_t i = 0; i < count_; ++i) bigger[i] = std::move(ring_[(head_ + i) % ring_.size()]);
    ring_ = std::move(bigger);
    head_ = 0;
}

}  // namespace convoy
