#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/mission_enums.h"
#include "features/mission_data.h"
#include "platform/component.h"
#include "platform/object_ref.h"
#include "platform/ui/label.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_rect.h"

namespace convoy {

// The names of a quest row's parts and of a prize's parts in their pooled templates; a copy finds its own
// parts by them.
namespace mission_parts {
inline constexpr std::string_view Icon = "Icon";
inline constexpr std::string_view Description = "Description";
inline constexpr std::string_view Bar = "Bar";
inline constexpr std::string_view Value = "Value";
inline constexpr std::string_view Rewards = "Rewards";
inline constexpr std::string_view Claim = "Claim";
inline constexpr std::string_view ClaimLabel = "ClaimLabel";
}  // namespace mission_parts

// One prize on a quest row: its picture and how many.
class MissionRewardView final : public platform::ComponentOf<MissionRewardView> {
  public:
    void Show(const MissionReward& reward);
    std::string_view Value() const;

  protected:
    void awake() override;

  private:
    platform::ObjectRef<platform::UiImage> rewardIcon_;
    platform::ObjectRef<platform::Label> rewardValue_;
};

// One row of the quest panel, taken from its pool: what the quest asks, the progress bar and "3/5", the
// kind's icon, the prizes and the claim button. The row with index N claims through "missions.claim.N".
class MissionItems final : public platform::ComponentOf<MissionItems> {
  public:
    // Once, when the panel takes the row from its pool.
    void Bind(int index, std::function<void(MissionId)> onClaim);
    // Fills the row with a quest; its prizes take views from the prize pool as needed.
    void Fill(const MissionData& data, const MissionProperty& property, int quantity,
              std::string_view description);
    // New progress. True when this reaches the target for the first time.
    bool SetQuantity(int quantity);

    int Index() const { return index_; }
    MissionId GetMissionId() const { return missionId_; }
    int Quantity() const { return quantity_; }
    int QuantityTarget() const { return quantityTarget_; }
    bool IsCompletedMission() const { return isCompletedMission_; }
    const std::string& IconName() const { return icon_; }
    std::string_view Description() const;
    // The prizes shown, as their value texts.
    std::vector<std::string> RewardValues() const;

    // The row's box in its container, for laying the rows out.
    platform::UiRect* Rect() const;

  protected:
    void awake() override;

  private:
    void ShowProgress();
    void OnTouchReceiveReward();

    platform::ObjectRef<platform::UiImage> processMission_;
    platform::ObjectRef<platform::Label> valueMission_;
    platform::ObjectRef<platform::UiImage> missionIcon_;
    platform::ObjectRef<platform::Label> descriptionMission_;
    platform::ObjectRef<platform::SceneObject> transformReward_;
    platform::ObjectRef<platform::UiImage> claimPicture_;
    platform::ObjectRef<platform::Label> claimLabel_;
    std::vector<platform::ObjectRef<MissionRewardView>> missionRewards_;
    std::function<void(MissionId)> onClaim_;
    std::string icon_;
    int index_ = -1;
    MissionId missionId_ = MissionEnums::MissionId::None;
    int quantity_ = 0;
    int quantityTarget_ = 0;
    bool isCompletedMission_ = false;
};

}  // namespace convoy
