/*
 * Shows the dialog for earnings made while the player was away and passes its buttons on to the
 * OfflineManager. The view works out no amounts: Show receives ready-made texts and adds the fixed
 * labels and the GameConfig figures, and SetRevenue can replace the main figure later. Its one
 * piece of changing state is whether the video offer is open, which SetWatchAds sets and
 * WatchAdsForX7 checks.
 */
#include "features/ui_offline_manager.h"

#include "core/application_language.h"
#include "core/game_config.h"
#include "core/text_format.h"
#include "features/offline_manager.h"
#include "platform/ui/ui_layout.h"

namespace convoy {
namespace {

using platform::layout::SetText;

constexpr float kGreyed = 0.5f;

// A missing object gives a default vector, so the position getters need no check of their own.
platform::Vector3 PositionOf(const platform::SceneObject* object) {
    return object != nullptr ? object->transform().position() : platform::Vector3{};
}

}  // namespace

// The buttons are hooked up here and not in Show, which may run repeatedly and would add the
// handlers again each time.
void UIOfflineManager::awake() {
    if (parts_._TransformBonusHud) parts_._TransformBonusHud->setActive(false);
    if (parts_._WatchAds) parts_._WatchAds->addOnClick([this] { WatchAdsForX7(); });
    if (parts_._UseDiamonds) parts_._UseDiamonds->addOnClick([this] { InteractUseDiamonds(); });
    if (parts_._Collect) parts_._Collect->addOnClick([this] { InteractCollect(); });
}

void UIOfflineManager::Show(const OfflineDialogTexts& texts) {
    SetText(parts_._LabelOfflineEarning, ApplicationLanguage::Text_label_offline_earning);
    SetText(parts_._LabelEarned, ApplicationLanguage::Text_description_you_earned);
    SetText(parts_._DescriptionGetRevenueFromAds,
            FormatText(ApplicationLanguage::Text_description_revenue_from_ads,
                       std::to_string(GameConfig::RevenueCanGetFromAds)));
    SetText(parts_._DescriptionGetRevenueFromDiamonds,
            FormatText(ApplicationLanguage::Text_description_revenue_from_diamonds,
                       std::to_string(GameConfig::RevenueCanGetFromDiamond)));
    SetText(parts_._LabelDiamondLost, std::to_string(GameConfig::DiamondUseForRevenueOffline));
    SetText(parts_._LabelCollect, ApplicationLanguage::Text_label_claim);
    SetText(parts_._TextRevenue, texts.revenue);
    SetText(parts_._TextRevenueWatchAds, texts.revenueWatchAds);
    SetText(parts_._TextRevenueBuyDiamond, texts.revenueBuyDiamond);
    SetText(parts_._DescriptionTimeGoAway, texts.timeGoAway);
    // Opens the video offer again in case an earlier showing closed it. The dialog is switched on
    // last, after its texts are in place.
    SetWatchAds(true);
    if (parts_._TransformBonusHud) parts_._TransformBonusHud->setActive(true);
}

void UIOfflineManager::Hide() {
    if (parts_._TransformBonusHud) parts_._TransformBonusHud->setActive(false);
}

bool UIOfflineManager::IsShown() const {
    return parts_._TransformBonusHud && parts_._TransformBonusHud->activeSelf();
}

// The flag is kept beside the button's state so that WatchAdsForX7 can refuse a call even when the
// layout has no such button.
void UIOfflineManager::SetWatchAds(bool enabled) {
    isWatchAds_ = enabled;
    if (parts_._GroupWatchAds) parts_._GroupWatchAds->setAlpha(enabled ? 1.0f : kGreyed);
    if (parts_._WatchAds) parts_._WatchAds->setInteractable(enabled);
}

void UIOfflineManager::SetRevenue(const std::string& revenue) { SetText(parts_._TextRevenue, revenue); }

void UIOfflineManager::WatchAdsForX7() {
    if (!isWatchAds_) return;
    if (OfflineManager* manager = OfflineManager::Instance()) manager->WatchAdsForX7();
}

void UIOfflineManager::InteractUseDiamonds() {
    if (OfflineManager* manager = OfflineManager::Instance()) manager->InteractUseDiamonds();
}

// Like the other two handlers, this does not hide the dialog itself; it stays up until Hide is
// called.
void UIOfflineManager::InteractCollect() {
    if (OfflineManager* manager = OfflineManager::Instance()) manager->DisableOfflineManager();
}

platform::Vector3 UIOfflineManager::GetPositionRewardIcon() const {
    return PositionOf(parts_._IconReward.get());
}

platform::Vector3 UIOfflineManager::GetPositionWatchAds() const {
    return PositionOf(parts_._WatchAds ? &parts_._WatchAds->sceneObject() : nullptr);
}

}  // namespace convoy
