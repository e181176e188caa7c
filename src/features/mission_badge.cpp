/*
 * Switches the badge's two objects from the mission manager's answer, once on waking and again at
 * each RefreshUICompleteMission event until the component is destroyed.
 */
#include "features/mission_badge.h"

#include "core/action_manager_extension.h"
#include "features/mission_manager.h"

namespace convoy {

void MissionBadge::awake() {
    ActionManagerExtension::RegisterActionEvent(
        this, ActionEnums::ActionID::RefreshUICompleteMission,
        EventCallback::Bind<&MissionBadge::OnRefreshUICompleteMission>(this));
    OnRefreshUICompleteMission();
}

void MissionBadge::onDestroy() {
    ActionManagerExtension::RemoveActionEvent(
        this, ActionEnums::ActionID::RefreshUICompleteMission,
        EventCallback::Bind<&MissionBadge::OnRefreshUICompleteMission>(this));
}

void MissionBadge::OnRefreshUICompleteMission() {
    // With no manager the badge is hidden. Either object may be absent, and one already in the
    // wanted state is left alone.
    const MissionManager* missions = MissionManager::Instance();
    const bool completed = missions != nullptr && missions->IsHaveMissionCompleted();
    for (const auto* part : {&fxMissionAura_, &iconNewMission_}) {
        if (*part && (*part)->activeSelf() != completed) (*part)->setActive(completed);
    }
}

}  // namespace convoy
