#pragma once

#include <string>
#include <string_view>

#include "core/event_dispatcher.h"

namespace convoy {

// Mission progress, keyed by the mission's key text.
class MissionEventDispatcher : public EventDispatcher<MissionEventDispatcher, std::string> {
  public:
    static std::string_view KeyText(const std::string& missionKey) { return missionKey; }
};

}  // namespace convoy
