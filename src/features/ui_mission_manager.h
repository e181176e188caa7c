#pragma once

#include <vector>

#include "core/event_callback.h"
#include "core/i_dialog.h"
#include "core/singleton.h"
#include "features/mission_items.h"
#include "platform/object_ref.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "platform/ui/ui_rect.h"
#include "ui/wrapped_label.h"

namespace convoy {

class MissionManager;

// The quest panel's screen objects, set by its layout. Any may be missing; the panel then skips it.
struct MissionPanelParts {
    // NOLINTBEGIN(bugprone-reserved-identifier): the design's names
    platform::ObjectRef<platform::SceneObject> _TransformHub;               // shown while open
    platform::ObjectRef<platform::SceneObject> _TransformViewDailyMission;  // holds the rows
    platform::ObjectRef<WrappedLabel> _OutOfDailyQuest;
    platform::ObjectRef<platform::Label> _TextTimeDailyReset;
    platform::ObjectRef<platform::Label> label_daily_quest;
    // NOLINTEND(bugprone-reserved-identifier)
    platform::ObjectRef<platform::Label> willBack;  // what the countdown counts to
    platform::ObjectRef<platform::Button> close;    // "missions.close"
    // The panel's face is as tall as what it shows: its fixed room (title, margins) and either the rows
    // shown or the empty notice down to the countdown.
    platform::ObjectRef<platform::UiRect> window;
    float fixedRoom = 0.0f;
    float noticeHeight = 0.0f;
};

// The quest panel: one row per daily quest still to climb, complete ones on top, each claimed from its
// own button; with none left, the time to the next daily reset.
class UIMissionManager final : public Singleton<UIMissionManager>, public IDialog {
  public:
    // Rows are this tall, one under another from the top of their container.
    static constexpr float RowPitch = 108.0f;

    explicit UIMissionManager(MissionPanelParts parts) : parts_(std::move(parts)) {}

    void EnableHud() override;
    void DisableHud() override;
    void Close();
    // A row's claim button: pays a complete quest, or says it is not complete yet.
    void OnTouchReceiveReward(MissionId id);

    bool IsOpen() const;
    // The rows shown, top to bottom.
    std::vector<const MissionItems*> ShownRows() const;
    bool IsEnableNoticeOutOfDailyQuest() const { return isEnableNoticeOutOfDailyQuest_; }
    int QuantityDailyQuest() const { return quantityDailyQuest_; }

  protected:
    void awake() override;
    void onDestroy() override;

  private:
    void BuildRows();
    void LayOut();
    void FitWindow();
    void UpdateNoticeOutOfQuest();
    void OnRefreshLayoutMission();
    void OnUpdateMissionValue(const EventPayload& payload);
    void ShowTime();
    static MissionManager* Missions();

    MissionPanelParts parts_;
    std::vector<platform::ObjectRef<MissionItems>> dailyMissionItems_;
    // Row indices in the order they are shown; a quest that completes moves to the front.
    std::vector<int> order_;
    int quantityDailyQuest_ = 0;
    bool isEnableNoticeOutOfDailyQuest_ = false;
};

}  // namespace convoy
