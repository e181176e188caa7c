/*
 * Runs the panel that lists the daily quests and, when none is left to show, a notice with the
 * time to the next reset. The quest data comes from MissionManager; BuildRows copies it into
 * pooled rows, and order_ holds the row indices in display order for LayOut and ShownRows. Two
 * events keep the panel current: RefreshLayoutMission rebuilds the rows, UpdateMissionValue
 * changes a quantity in place. EnableHud and DisableHud form a pair that also takes and returns
 * the board's touch input, the dialog slot and the time callback.
 */
#include "features/ui_mission_manager.h"

#include <algorithm>
#include <string>

#include "core/action_manager_extension.h"
#include "core/application_language.h"
#include "core/pool_extension.h"
#include "core/sound_manager_extension.h"
#include "economy/application_manager.h"
#include "economy/board_touch.h"
#include "features/mission_manager.h"
#include "platform/ui/ui_layout.h"
#include "ui/message_manager.h"
#include "ui/message_manager_extension.h"

namespace convoy {
namespace {

using ActionID = ActionEnums::ActionID;
using platform::layout::SetText;

void SetShown(const platform::ObjectRef<platform::SceneObject>& object, bool shown) {
    if (object) object->setActive(shown);
}

template <class Label>
void SetShown(const platform::ObjectRef<Label>& label, bool shown) {
    if (label) label->sceneObject().setActive(shown);
}

}  // namespace

MissionManager* UIMissionManager::Missions() { return MissionManager::Instance(); }

// The base call comes first, before the check of which object is the instance. A second panel
// leaves right after it, with no events registered and no rows taken from the pool.
void UIMissionManager::awake() {
    Singleton::awake();
    if (Instance() != this) return;
    SetShown(parts_._TransformHub, false);
    ActionManagerExtension::RegisterActionEvent(
        this, ActionID::RefreshLayoutMission,
        EventCallback::Bind<&UIMissionManager::OnRefreshLayoutMission>(this));
    ActionManagerExtension::RegisterActionEvent(
        this, ActionID::UpdateMissionValue,
        EventCallback::Bind<&UIMissionManager::OnUpdateMissionValue>(this));
    if (parts_.close) parts_.close->addOnClick([this] { Close(); });
    BuildRows();
    UpdateNoticeOutOfQuest();
}

// The removals name the same owner, event and method as the registrations in awake. OnUpdateTime
// is cleared too, since its lambda holds `this` and must not outlive the panel.
void UIMissionManager::onDestroy() {
    ActionManagerExtension::RemoveActionEvent(
        this, ActionID::RefreshLayoutMission,
        EventCallback::Bind<&UIMissionManager::OnRefreshLayoutMission>(this));
    ActionManagerExtension::RemoveActionEvent(
        this, ActionID::UpdateMissionValue,
        EventCallback::Bind<&UIMissionManager::OnUpdateMissionValue>(this));
    if (MissionManager* missions = Missions()) missions->OnUpdateTime = {};
    Singleton::onDestroy();
}

// Rows are created once and reused: a later call only adds what the table has beyond them. Row i
// belongs to entry i of DailyQuest and keeps that slot, so sorting touches order_ alone. If the
// pool gives nothing usable, the loop stops and the panel works with the rows it has.
void UIMissionManager::BuildRows() {
    const MissionManager* missions = Missions();
    if (missions == nullptr || !parts_._TransformViewDailyMission) return;
    const auto& daily = missions->Tables().DailyQuest;
    while (dailyMissionItems_.size() < daily.size()) {
        platform::SceneObject* made = PoolExtension::GetPool(PoolEnums::PoolId::Mission_Layout, true);
        MissionItems* row = made != nullptr ? made->getComponent<MissionItems>() : nullptr;
        if (row == nullptr) break;
        made->setParent(parts_._TransformViewDailyMission.get(), false);
        made->transform().setLocalPosition({});
        made->transform().setLocalScale({1.0f, 1.0f, 1.0f});
        row->Bind(static_cast<int>(dailyMissionItems_.size()),
                  [this](MissionId id) { OnTouchReceiveReward(id); });
        dailyMissionItems_.push_back(made->refTo(*row));
    }
    order_.clear();
    quantityDailyQuest_ = 0;
    for (std::size_t i = 0; i < dailyMissionItems_.size(); ++i) {
        MissionItems* row = dailyMissionItems_[i].get();
        if (row == nullptr) continue;
        // Hidden first and shown again only once filled, so a row whose quest has no data or a
        // level below 0 stays out of sight, out of order_ and out of the count.
        row->sceneObject().setActive(false);
        const Mission* mission = missions->GetMissionData(daily[i].GetMissionId());
        if (mission == nullptr || mission->Property.Level < 0) continue;
        row->Fill(daily[i], mission->Property, mission->Quantity,
                  missions->GetDescription(mission->MissionId));
        row->sceneObject().setActive(true);
        order_.push_back(static_cast<int>(i));
        ++quantityDailyQuest_;
    }
    // Quests waiting for their claim come first.
    std::stable_partition(order_.begin(), order_.end(), [this](int index) {
        // The partition is stable, so table order holds within each group: 0, 1, 2, 3 with 1 and 3
        // complete becomes 1, 3, 0, 2.
        const MissionItems* row = dailyMissionItems_[static_cast<std::size_t>(index)].get();
        return row != nullptr && row->IsCompletedMission();
    });
    LayOut();
}

// Positions count downwards from 0, so three rows sit at 0, -108 and -216.
void UIMissionManager::LayOut() {
    float y = 0.0f;
    for (const int index : order_) {
        const MissionItems* row = dailyMissionItems_[static_cast<std::size_t>(index)].get();
        if (row == nullptr) continue;
        if (platform::UiRect* rect = row->Rect()) rect->anchoredPosition = {0.0f, y};
        y -= RowPitch;
    }
    FitWindow();
}

void UIMissionManager::FitWindow() {
    platform::UiRect* window = parts_.window.get();
    if (window == nullptr) return;
    // Three rows ask for 3 * 108 = 324 on top of fixedRoom; with no rows the notice's height takes
    // their place.
    const float content = order_.empty() ? parts_.noticeHeight : RowPitch * static_cast<float>(order_.size());
    window->size.y = parts_.fixedRoom + content;
}

// Goes by the count that BuildRows leaves behind, so it has to run after it.
void UIMissionManager::UpdateNoticeOutOfQuest() {
    const bool empty = quantityDailyQuest_ == 0;
    SetShown(parts_._OutOfDailyQuest, empty);
    SetShown(parts_._TextTimeDailyReset, empty);
    SetShown(parts_.willBack, empty);
    isEnableNoticeOutOfDailyQuest_ = empty;
    if (!empty) return;
    if (MissionManager* missions = Missions()) missions->RefreshTime(true);
    ShowTime();
}

void UIMissionManager::OnRefreshLayoutMission() {
    BuildRows();
    UpdateNoticeOutOfQuest();
}

// The payload must hold the mission's id as an int; anything else is ignored. Only when
// SetQuantity answers true is the quest treated as newly complete, announced and moved up.
void UIMissionManager::OnUpdateMissionValue(const EventPayload& payload) {
    const int* id = std::get_if<int>(&payload);
    const MissionManager* missions = Missions();
    if (id == nullptr || missions == nullptr) return;
    const auto kind = static_cast<MissionId>(*id);
    // The loop walks the rows and not order_, because order_ is changed inside it.
    for (const auto& ref : dailyMissionItems_) {
        MissionItems* row = ref.get();
        if (row == nullptr || !row->sceneObject().activeSelf() || row->GetMissionId() != kind) continue;
        if (!row->SetQuantity(missions->GetQuantity(kind))) continue;
        ActionManagerExtension::PostActionEvent(this, ActionID::RefreshUICompleteMission);
        if (MessageManager* messages = MessageManager::Instance())
            messages->ShowNotice(ApplicationLanguage::Text_completed_mission, row->IconName());
        // With 0, 1, 2 on show, completing 2 gives 2, 0, 1. The newest completion stays on top
        // until BuildRows sorts by table order again.
        std::erase(order_, row->Index());
        order_.insert(order_.begin(), row->Index());
    }
    LayOut();
}

// Completion is read from the MissionManager, not from the row pressed. An unknown id gets the
// same answer as an unfinished quest, and neither reaches OnGetReward.
void UIMissionManager::OnTouchReceiveReward(MissionId id) {
    SoundManagerExtension::PlayAudioSound(this, AudioEnums::SoundId::TapOnButton);
    MissionManager* missions = Missions();
    const Mission* mission = missions != nullptr ? missions->GetMissionData(id) : nullptr;
    if (mission == nullptr || !mission->IsMax) {
        MessageManagerExtension::ShowMessage(ApplicationLanguage::Text_description_mission_not_complete);
        return;
    }
    SoundManagerExtension::PlayAudioSound(this, AudioEnums::SoundId::ClaimReward);
    missions->OnGetReward(id);
}

bool UIMissionManager::IsOpen() const { return parts_._TransformHub && parts_._TransformHub->activeSelf(); }

std::vector<const MissionItems*> UIMissionManager::ShownRows() const {
    std::vector<const MissionItems*> rows;
    for (const int index : order_) {
        const MissionItems* row = dailyMissionItems_[static_cast<std::size_t>(index)].get();
        if (row != nullptr && row->sceneObject().activeSelf()) rows.push_back(row);
    }
    return rows;
}

void UIMissionManager::ShowTime() {
    if (const MissionManager* missions = Missions())
        SetText(parts_._TextTimeDailyReset, missions->GetTimeDailyQuest());
}

void UIMissionManager::EnableHud() {
    if (ApplicationManager* app = ApplicationManager::Instance()) {
        if (app->OpenDialog() != this) app->SetDialog(this);
    }
    SetShown(parts_._TransformHub, true);
    SetBoardTouchReady(false);
    SetText(parts_.willBack, ApplicationLanguage::Text_daily_quest_will_back);
    SetText(parts_._OutOfDailyQuest, ApplicationLanguage::Text_out_of_mission);
    SetText(parts_.label_daily_quest, ApplicationLanguage::Text_label_daily_quest);
    // The rows take the texts of the language in use now.
    BuildRows();
    UpdateNoticeOutOfQuest();
    // The callback goes in before RefreshTime, ready for any text that call reports; ShowTime then
    // fills the label either way.
    if (MissionManager* missions = Missions()) {
        missions->OnUpdateTime = [this](std::string_view time) { SetText(parts_._TextTimeDailyReset, time); };
        missions->RefreshTime(false);
    }
    ShowTime();
}

// The guard keeps a closed panel from turning board touch back on while another dialog may need it
// off. The dialog slot is likewise released only when this panel holds it.
void UIMissionManager::DisableHud() {
    if (!IsOpen()) return;
    SetShown(parts_._TransformHub, false);
    SetBoardTouchReady(true);
    if (ApplicationManager* app = ApplicationManager::Instance()) {
        if (app->OpenDialog() == this) app->UnSetDialog(this);
    }
    if (MissionManager* missions = Missions()) missions->OnUpdateTime = {};
}

void UIMissionManager::Close() {
    SoundManagerExtension::PlayAudioSound(this, AudioEnums::SoundId::TapOnButton);
    DisableHud();
}

}  // namespace convoy
