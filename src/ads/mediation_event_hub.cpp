#include "ads/mediation_event_hub.h"

#include "ads/all_in_one_main_thread_dispatcher.h"

namespace convoy {

void MediationEventHub::OnMediationEvent(const platform::MediationEvent& event) {
    {
        const std::scoped_lock guard(lock_);
        const std::size_t slot = first_ + count_;
        if (slot < waiting_.size()) {
            waiting_[slot] = event;
        } else {
            waiting_.push_back(event);
        }
        ++count_;
    }
    dispatcher_.Enqueue([this] { RaiseNext(); });
}

void MediationEventHub::RaiseNext() {
    {
        const std::scoped_lock guard(lock_);
        if (count_ == 0) return;
        raising_ = waiting_[first_];
        --count_;
        first_ = count_ == 0 ? 0 : first_ + 1;
    }
    // Raised outside the lock: a handler may load or show again, and the SDK may answer at once.
    events.Raise(raising_);
}

bool IsEventFor(const platform::MediationEvent& event, platform::MediationFormat format,
                const std::string& identifier) {
    return event.format == format && !identifier.empty() && event.adUnitId == identifier;
}

}  // namespace convoy
