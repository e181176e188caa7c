#pragma once

#include <string>

#include "platform/component.h"
#include "platform/object_ref.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/label.h"
#include "platform/vector3.h"
#include "ui/wrapped_label.h"

namespace convoy {

// The welcome-back dialog's scene objects.
struct OfflineDialogParts {
    // NOLINTBEGIN(bugprone-reserved-identifier): the design's names
    platform::ObjectRef<platform::SceneObject> _TransformBonusHud;  // the dialog, shown while open
    platform::ObjectRef<platform::Label> _TextRevenue;
    platform::ObjectRef<platform::Label> _TextRevenueWatchAds;
    platform::ObjectRef<platform::Label> _TextRevenueBuyDiamond;
    platform::ObjectRef<platform::Button> _WatchAds;     // "offline.video"
    platform::ObjectRef<platform::Button> _UseDiamonds;  // "offline.diamonds"
    platform::ObjectRef<platform::Button> _Collect;      // "offline.collect"
    platform::ObjectRef<platform::CanvasGroup> _GroupWatchAds;
    platform::ObjectRef<platform::SceneObject> _IconReward;
    platform::ObjectRef<platform::Label> _LabelOfflineEarning;
    platform::ObjectRef<WrappedLabel> _LabelEarned;
    platform::ObjectRef<platform::Label> _DescriptionGetRevenueFromAds;
    platform::ObjectRef<platform::Label> _DescriptionGetRevenueFromDiamonds;
    platform::ObjectRef<platform::Label> _LabelDiamondLost;
    platform::ObjectRef<platform::Label> _DescriptionTimeGoAway;
    platform::ObjectRef<platform::Label> _LabelCollect;
    // NOLINTEND(bugprone-reserved-identifier)
};

// The texts of one offer as the dialog shows them.
struct OfflineDialogTexts {
    std::string revenue;
    std::string revenueWatchAds;
    std::string revenueBuyDiamond;
    std::string timeGoAway;
};

// The welcome-back dialog: shows an offer and hands its three buttons to the offline manager.
class UIOfflineManager final : public platform::ComponentOf<UIOfflineManager> {
  public:
    explicit UIOfflineManager(OfflineDialogParts parts) : parts_(std::move(parts)) {}

    void Show(const OfflineDialogTexts& texts);
    void Hide();
    bool IsShown() const;
    // The video button works (full opacity) or is greyed.
    void SetWatchAds(bool enabled);
    void SetRevenue(const std::string& revenue);

    void WatchAdsForX7();
    void InteractUseDiamonds();
    void InteractCollect();

    platform::Vector3 GetPositionRewardIcon() const;
    platform::Vector3 GetPositionWatchAds() const;
    const OfflineDialogParts& Parts() const { return parts_; }

  protected:
    void awake() override;

  private:
    OfflineDialogParts parts_;
    bool isWatchAds_ = true;
};

}  // namespace convoy
