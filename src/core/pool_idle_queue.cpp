#include "core/pool_idle_queue.h"

#include <algorithm>
#include <utility>

namespace convoy {
namespace {

constexpr std::size_t kFirstRing = 8;

}  // namespace

PoolIdleQueue::Entry PoolIdleQueue::Take() {
    if (count_ == 0) return {};
    Entry taken = std::exchange(ring_[head_], {});
    head_ = (head_ + 1) % ring_.size();
    --count_;
    return taken;
}

void PoolIdleQueue::File(Entry entry) {
    if (count_ == ring_.size()) Grow();
    ring_[(head_ + count_) % ring_.size()] = std::move(entry);
    ++count_;
}

bool PoolIdleQueue::Holds(const platform::SceneObject& object) const {
    for (std::size_t i = 0; i < count_; ++i) {
        if (ring_[(head_ + i) % ring_.size()].get() == &object) return true;
    }
    return false;
}

void PoolIdleQueue::Grow() {
    std::vector<Entry> bigger(std::max(kFirstRing, ring_.size() * 2));
    for (std::size_t i = 0; i < count_; ++i) bigger[i] = std::move(ring_[(head_ + i) % ring_.size()]);
    ring_ = std::move(bigger);
    head_ = 0;
}

}  // namespace convoy
