#pragma once

#include "platform/component.h"
#include "platform/object_ref.h"
#include "platform/scene_object.h"

namespace convoy {

// The HUD's mark on the missions button, shown while some daily quest waits for its claim. It follows
// RefreshUICompleteMission; the mission manager answers whether anything is claimable.
class MissionBadge final : public platform::ComponentOf<MissionBadge> {
  public:
    MissionBadge(platform::ObjectRef<platform::SceneObject> aura,
                 platform::ObjectRef<platform::SceneObject> icon)
        : fxMissionAura_(std::move(aura)), iconNewMission_(std::move(icon)) {}

    bool IsShown() const { return iconNewMission_ && iconNewMission_->activeSelf(); }

  protected:
    void awake() override;
    void onDestroy() override;

  private:
    void OnRefreshUICompleteMission();

    platform::ObjectRef<platform::SceneObject> fxMissionAura_;
    platform::ObjectRef<platform::SceneObject> iconNewMission_;
};

}  // namespace convoy
