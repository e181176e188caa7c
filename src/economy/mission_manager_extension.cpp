/*
 * Turns a mission id into its text key and posts it with the payload on the scene's mission
 * dispatcher. The player's level is checked first, so below the unlock level the dispatcher is not
 * even looked up.
 */
#include "economy/mission_manager_extension.h"

#include <string>

#include "core/game_config.h"
#include "core/mission_event_dispatcher.h"
#include "economy/player_data.h"

namespace convoy {

void MissionManagerExtension::PostMissionEvent(const platform::Component*, MissionId missionId,
                                               const EventPayload& param) {
    if (PlayerData::Level < GameConfig::UnlockMissionLevel) return;
    MissionEventDispatcher* dispatcher = MissionEventDispatcher::InstanceAwake();
    if (dispatcher != nullptr)
        dispatcher->PostEvent(std::string(MissionEnums::GetMissionKey(missionId)), param);
}

}  // namespace convoy
