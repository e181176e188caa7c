/*
 * Fills and updates the quest rows and the prize views on them. Each component looks up its parts
 * by name when it wakes and keeps references, which stay empty for parts that are missing. Bind
 * wires the claim button; Fill then sets a quest with its prizes, and SetQuantity changes the
 * progress alone. Both of these end in ShowProgress, which draws the bar, the count and the button
 * from the stored numbers. A tap passes the row's current mission kind to the callback given to
 * Bind.
 */
#include "features/mission_items.h"

#include <string>

#include "core/application_language.h"
#include "core/pool_extension.h"
#include "economy/application_manager.h"
#include "platform/scene_object.h"
#include "platform/ui/button.h"
#include "platform/ui/ui_layout.h"

namespace convoy {
namespace {

using platform::layout::SetText;

// A pooled copy knows its parts only by name: the first object of that name below `root`.
platform::SceneObject* Part(platform::SceneObject& root, std::string_view name) {
    // Depth first: everything below one child is searched before the next child. Rows and prizes
    // share the names "Icon" and "Value", so the order of the children decides which one is found.
    // `root` itself is not tested.
    for (platform::SceneObject* child : root.children()) {
        if (child->name() == name) return child;
        if (platform::SceneObject* below = Part(*child, name)) return below;
    }
    return nullptr;
}

// A missing object and a missing component both give an empty reference.
template <class T>
platform::ObjectRef<T> PartOf(platform::SceneObject& root, std::string_view name) {
    platform::SceneObject* part = Part(root, name);
    T* component = part != nullptr ? part->getComponent<T>() : nullptr;
    return component != nullptr ? part->refTo(*component) : platform::ObjectRef<T>{};
}

// Claimable rows wear the green button; the others the grey one, which still answers with a notice.
constexpr const char* kClaimReady = "button_green";
constexpr const char* kClaimWaiting = "button_grey";

}  // namespace

void MissionRewardView::awake() {
    rewardIcon_ = PartOf<platform::UiImage>(sceneObject(), mission_parts::Icon);
    rewardValue_ = PartOf<platform::Label>(sceneObject(), mission_parts::Value);
}

void MissionRewardView::Show(const MissionReward& reward) {
    const ApplicationManager* application = ApplicationManager::Instance();
    const std::string* icon = application != nullptr ? application->GetIconReward(reward.RewardId) : nullptr;
    // Without an icon the picture is cleared, so a reused view does not keep that of its previous
    // prize.
    if (rewardIcon_) rewardIcon_->picture = icon != nullptr ? *icon : std::string();
    SetText(rewardValue_, std::to_string(reward.Value));
}

std::string_view MissionRewardView::Value() const {
    return rewardValue_ ? std::string_view(rewardValue_->text()) : std::string_view();
}

void MissionItems::awake() {
    platform::SceneObject& row = sceneObject();
    processMission_ = PartOf<platform::UiImage>(row, mission_parts::Bar);
    valueMission_ = PartOf<platform::Label>(row, mission_parts::Value);
    missionIcon_ = PartOf<platform::UiImage>(row, mission_parts::Icon);
    descriptionMission_ = PartOf<platform::Label>(row, mission_parts::Description);
    claimPicture_ = PartOf<platform::UiImage>(row, mission_parts::Claim);
    claimLabel_ = PartOf<platform::Label>(row, mission_parts::ClaimLabel);
    if (platform::SceneObject* rewards = Part(row, mission_parts::Rewards)) transformReward_ = rewards->ref();
}

void MissionItems::Bind(int index, std::function<void(MissionId)> onClaim) {
    index_ = index;
    onClaim_ = std::move(onClaim);
    platform::SceneObject* claim = Part(sceneObject(), mission_parts::Claim);
    if (claim == nullptr) return;
    // Each call adds a button, hence one Bind per row; the index keeps the buttons' ids apart. The
    // handler reads `missionId_` at the tap, so a refilled row claims its new quest without being
    // bound again.
    claim->addComponent<platform::Button>("missions.claim." + std::to_string(index)).addOnClick([this] {
        OnTouchReceiveReward();
    });
}

void MissionItems::OnTouchReceiveReward() {
    if (onClaim_) onClaim_(missionId_);
}

void MissionItems::Fill(const MissionData& data, const MissionProperty& property, int quantity,
                        std::string_view description) {
    missionId_ = data.GetMissionId();
    icon_ = data.Icon();
    quantityTarget_ = property.QuantityTarget;
    quantity_ = quantity;
    // Set straight from the numbers, so a quest already at 5/5 when it is filled in does not count
    // as newly completed in SetQuantity.
    isCompletedMission_ = quantity_ >= quantityTarget_;
    if (missionIcon_) missionIcon_->picture = icon_;
    SetText(descriptionMission_, description);
    SetText(claimLabel_, ApplicationLanguage::Text_label_claim);

    const auto& rewards = property._MissionReward;
    // Views from earlier fills are kept and only the shortage is taken from the pool: a row with
    // one view and three prizes takes two more. If the pool gives no usable view the loop has to
    // stop, since the count would not grow.
    while (missionRewards_.size() < rewards.size() && transformReward_) {
        platform::SceneObject* made = PoolExtension::GetPool(PoolEnums::PoolId::Reward_Layout, true);
        MissionRewardView* view = made != nullptr ? made->getComponent<MissionRewardView>() : nullptr;
        if (view == nullptr) break;
        made->setParent(transformReward_.get(), false);
        if (auto* rect = made->getComponent<platform::UiRect>()) {
            // Placed by its own width times the views before it: at a width of 64 the third starts
            // at x 128.
            rect->anchoredPosition = {rect->size.x * static_cast<float>(missionRewards_.size()), 0.0f};
        }
        missionRewards_.push_back(made->refTo(*view));
    }
    for (std::size_t i = 0; i < missionRewards_.size(); ++i) {
        MissionRewardView* view = missionRewards_[i].get();
        if (view == nullptr) continue;
        // Spare views are hidden rather than given back, ready for a quest with more prizes.
        view->sceneObject().setActive(i < rewards.size());
        if (i < rewards.size()) view->Show(rewards[i]);
    }
    ShowProgress();
}

bool MissionItems::SetQuantity(int quantity) {
    quantity_ = quantity;
    // With a target of 5, going from 4 to 5 returns true and a second 5 returns false. The flag is
    // not cleared here if the quantity falls; Fill sets it anew.
    const bool completes = !isCompletedMission_ && quantity_ >= quantityTarget_;
    if (completes) isCompletedMission_ = true;
    ShowProgress();
    return completes;
}

void MissionItems::ShowProgress() {
    // 3 of 5 fills the bar to 0.6. A target of 0 leaves it empty and avoids dividing by zero.
    const float share =
        quantityTarget_ > 0 ? static_cast<float>(quantity_) / static_cast<float>(quantityTarget_) : 0.0f;
    if (processMission_) processMission_->setFillAmount(share);
    SetText(valueMission_, std::to_string(quantity_) + "/" + std::to_string(quantityTarget_));
    if (claimPicture_) claimPicture_->picture = isCompletedMission_ ? kClaimReady : kClaimWaiting;
}

std::string_view MissionItems::Description() const {
    return descriptionMission_ ? std::string_view(descriptionMission_->text()) : std::string_view();
}

std::vector<std::string> MissionItems::RewardValues() const {
    std::vector<std::string> values;
    for (const auto& view : missionRewards_) {
        // Hidden views still hold the texts of an earlier quest, so they are passed over.
        if (view && view->sceneObject().activeSelf()) values.emplace_back(view->Value());
    }
    return values;
}

platform::UiRect* MissionItems::Rect() const { return sceneObject().getComponent<platform::UiRect>(); }

}  // namespace convoy
