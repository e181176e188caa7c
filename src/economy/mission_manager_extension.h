#pragma once

#include "core/event_callback.h"
#include "core/mission_enums.h"
#include "platform/component.h"

namespace convoy {

// What game code calls to count towards missions. Missions open at GameConfig::UnlockMissionLevel, so
// nothing is posted below it, and nothing when the scene has no mission bus. The component argument is
// the caller and is not used.
class MissionManagerExtension {
  public:
    static void PostMissionEvent(const platform::Component* mono, MissionId missionId,
                                 const EventPayload& param = {});
};

}  // namespace convoy
