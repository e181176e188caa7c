#pragma once

#include <string_view>

#include "core/event_callback.h"
#include "platform/component.h"

namespace convoy {

// What game code calls to count towards missions. Missions open at GameConfig::UnlockMissionLevel, so
// nothing is posted below it, and nothing when the scene has no mission bus. The component argument is
// the caller and is not used.
class MissionManagerExtension {
  public:
    // Mission keys the level and unlock code posts.
    static constexpr std::string_view ReachLevel = "reach_level";
    static constexpr std::string_view ReachItems = "reach_items";

    static void PostMissionEvent(const platform::Component* mono, std::string_view missionKey,
                                 const EventPayload& param = {});
};

}  // namespace convoy
