/*
 * Runs the free-diamonds item and the panel around it. A tap on an unlocked item asks for a
 * rewarded video; a watched one credits the diamonds, stamps the time, plays the effect and asks
 * DiamondManager to refresh. The lock and the countdown text come back through UpdateState and
 * UpdateTime, so the item does not work out its own cooldown.
 */
#include "features/ui_diamond_manager.h"

#include "ads/rewarded_offer.h"
#include "core/application_language.h"
#include "core/audio_enums.h"
#include "core/sound_manager_extension.h"
#include "economy/game_action_manager.h"
#include "economy/helper.h"
#include "economy/player_data.h"
#include "economy/wallet.h"
#include "platform/preference_store.h"
#include "platform/services.h"
#include "platform/ui/ui_layout.h"

namespace convoy {

using platform::layout::SetText;

void DiamondItemView::Init() {
    ShowTexts();
    SetStateUnLock(true);
}

void DiamondItemView::ShowTexts() {
    if (data_.PriceOffline != nullptr) SetText(parts_._TextPrices, *data_.PriceOffline);
    SetText(parts_._TextValue, std::to_string(data_.Value));
    SetText(parts_._TextSalePercents, data_.DescriptionSalePercent);
    if (parts_._TransformSale) parts_._TransformSale->setActive(!data_.DescriptionSalePercent.empty());
}

// The flag is what makes DoBuy refuse a tap; the greyed price only shows it.
void DiamondItemView::SetStateUnLock(bool state) {
    IsLocked = !state;
    constexpr float kGreyed = 0.5f;
    if (parts_.buyGroup) parts_.buyGroup->setAlpha(IsLocked ? kGreyed : 1.0f);
}

void DiamondItemView::DoBuy() {
    SoundManagerExtension::PlayAudioSound(this, AudioEnums::SoundId::TapOnButton);
    if (IsLocked) return;
    // The answer may come after the item is destroyed, so the callback holds a testable reference
    // and pays nothing if the item is gone.
    OfferRewardedVideo([self = sceneObject().refTo(*this)](bool watched) {
        if (!watched || !self) return;
        self->Pay();
        if (GameActionManager* effects = GameActionManager::Instance())
            effects->InstanceFxTapDiamonds(self->transform().position());
        // Pay has written the new stamp by now, so a refresh that reads it finds the new cooldown.
        if (DiamondManager* manager = DiamondManager::Instance()) manager->RefreshTime();
    });
}

void DiamondItemView::Pay() const {
    // Credited first and stamped after, in one batch: a kill in between can neither lose the diamonds
    // nor hand them out twice.
    const platform::PreferenceBatch batch(platform::Prefs());
    Wallet::Credit(CurrencyId::Diamonds, {static_cast<double>(data_.Value), 0}, SaveRule::AtOnce);
    PlayerData::_LastTimeWatchAdsForFreeDiamonds = Helper::GetUtcTimeString();
    PlayerData::SaveLastTimeWatchAdsForFreeDiamonds();
}

void UIDiamondManager::awake() {
    DisableHud();
    Init();
}

// The item starts unlocked and stays so until UpdateState says otherwise.
void UIDiamondManager::Init() {
    if (parts_._ItemViewFree) parts_._ItemViewFree->Init();
}

void UIDiamondManager::EnableHud() {
    if (parts_._TransformHud) parts_._TransformHud->setActive(true);
    SetText(parts_._LabelDiamondShop, ApplicationLanguage::Text_label_diamond_shop);
    if (parts_._ItemViewFree) parts_._ItemViewFree->ShowTexts();
}

void UIDiamondManager::DisableHud() {
    if (parts_._TransformHud) parts_._TransformHud->setActive(false);
}

bool UIDiamondManager::IsShown() const { return parts_._TransformHud && parts_._TransformHud->activeSelf(); }

void UIDiamondManager::UpdateTime(std::string_view time) { SetText(parts_._TextNextTimeViewFree, time); }

// Only unlocking writes the label under the item; while it is locked that text belongs to
// UpdateTime. A later UpdateTime call would replace the call to watch.
void UIDiamondManager::UpdateState(bool is_unlocked) {
    if (parts_._ItemViewFree) parts_._ItemViewFree->SetStateUnLock(is_unlocked);
    if (is_unlocked) SetText(parts_._TextNextTimeViewFree, ApplicationLanguage::Text_label_watch_now);
}

}  // namespace convoy
