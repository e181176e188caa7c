#include "ads/mediation_event_hub.h"

#include "ads/all_in_one_main_thread_dispatcher.h"

namespace convoy {

void MediationEventHub::OnMediationEvent(const platform::MediationEvent& event) {
    dispatcher_.Enqueue([this, event] { events.Raise(event); });
}

bool IsEventFor(const platform::MediationEvent& event, platform::MediationFormat format,
                const std::string& identifier) {
    return event.format == format && !identifier.empty() && event.adUnitId == identifier;
}

}  // namespace convoy
