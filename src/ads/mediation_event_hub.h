#pragma once

#include <cstddef>
#include <mutex>
#include <vector>

#include "ads/ad_signal.h"
#include "platform/mediation_sdk.h"

namespace convoy {

class AllInOneMainThreadDispatcher;

// Where the SDK's events land. The SDK raises them on its own threads; the hub hands each one to the
// main-thread dispatcher, so every handler runs on the main thread in frame order.
class MediationEventHub final : public platform::MediationListener {
  public:
    explicit MediationEventHub(AllInOneMainThreadDispatcher& dispatcher) : dispatcher_(dispatcher) {}

    void OnMediationEvent(const platform::MediationEvent& event) override;

    // Handlers run on the main thread; each sees every event and picks its own by format and unit id.
    AdSignal<const platform::MediationEvent&> events;

  private:
    // Raises the earliest event handed over; each hand-over queues one of these on the dispatcher.
    void RaiseNext();

    AllInOneMainThreadDispatcher& dispatcher_;
    // The events on their way to the main thread, in order. Slots are written over, not made anew, and the
    // dispatcher's work captures only the hub: a hand-over allocates nothing once the list has its size.
    std::mutex lock_;
    std::vector<platform::MediationEvent> waiting_;
    std::size_t first_ = 0;
    std::size_t count_ = 0;
    platform::MediationEvent raising_;
};

// Whether an event is about the unit with this SDK identifier: the whole id, never a part of it.
bool IsEventFor(const platform::MediationEvent& event, platform::MediationFormat format,
                const std::string& identifier);

}  // namespace convoy
