/*
 * Draws one equipment upgrade and carries out its purchase. Everything on screen comes from
 * offer_, which RefreshUpgrade rebuilds from the game data row, so it has to run before RefreshUi
 * whenever the level changes. A tap either pays from the wallet or asks for a rewarded video, and
 * both ways end in CompleteUpgrade, which saves the level, rebuilds the offer and redraws.
 */
#include "features/ui_equipment_view.h"

#include <string>

#include "ads/rewarded_offer.h"
#include "core/action_manager_extension.h"
#include "core/application_language.h"
#include "core/audio_enums.h"
#include "core/sound_manager_extension.h"
#include "core/text_format.h"
#include "economy/application_manager.h"
#include "economy/game_data.h"
#include "economy/player_data.h"
#include "economy/wallet.h"
#include "features/shop_fx.h"
#include "platform/ui/ui_layout.h"

namespace convoy {
namespace {

using platform::layout::SetText;

constexpr int kValueDecimals = 2;

// An id without a case of its own gets the damage text, so a new ability needs a case here to be
// described correctly.
const std::string& DescriptionOf(AbilityId id) {
    switch (id) {
        case AbilityId::IncreaseEarnCoins:
            return ApplicationLanguage::Text_description_equip_earning;
        case AbilityId::DiscountBuy:
            return ApplicationLanguage::Text_description_equip_discount_buy;
        case AbilityId::DiscountUpgradeItems:
            return ApplicationLanguage::Text_description_equip_discount_upgrade;
        case AbilityId::IncreaseCritAmount:
            return ApplicationLanguage::Text_description_equip_crit_amount;
        case AbilityId::IncreaseCritRate:
            return ApplicationLanguage::Text_description_equip_crit_rate;
        default:
            return ApplicationLanguage::Text_description_equip_increase_damage;
    }
}

// Coins read as cash; diamonds and coca as a plain count; a video as the watch label.
std::string PriceText(CurrencyId currency, Amount price) {
    // Decided before the manager is looked up, so a video offer keeps its label even without an
    // ApplicationManager, when other prices come out empty.
    if (currency == CurrencyId::Ads) return ApplicationLanguage::Text_label_free;
    ApplicationManager* application = ApplicationManager::Instance();
    if (application == nullptr) return {};
    if (currency == CurrencyId::Cash) return application->AppendFromCashUnit(price.value, price.unit);
    return application->AppendFromUnit(price.value, price.unit);
}

}  // namespace

// Only the id is set by hand; RefreshUpgrade uses it to find the row that supplies the rest of the
// offer.
void UIEquipmentView::InitUpgradeItems(AbilityId id) {
    offer_.equipment_id = id;
    RefreshUpgrade();
    RefreshUi();
}

// With no game data or no matching row the offer keeps its previous values, and the redraw shows
// those.
void UIEquipmentView::RefreshUpgrade() {
    const GameData* data = GameData::Instance();
    const EquipmentData* row = data != nullptr ? data->EquipmentData.GetData(offer_.equipment_id) : nullptr;
    if (row != nullptr) offer_ = MakeEquipmentOffer(*row);
}

void UIEquipmentView::RefreshLanguage() {
    ApplicationManager* application = ApplicationManager::Instance();
    const std::string value = application != nullptr
                                  ? application->AppendFromUnit(offer_.profit_upgrade.value,
                                                                offer_.profit_upgrade.unit, kValueDecimals)
                                  : std::string();
    SetText(parts_.description_equipment, FormatText(DescriptionOf(offer_.equipment_id), value));
    SetText(parts_.level_equipment,
            FormatText(ApplicationLanguage::Text_description_lv, std::to_string(offer_.level_upgrade)));
    // At the maximum there is no next level to price, so the label replaces the amount.
    SetText(parts_.price_upgrade_equipment,
            offer_.IsMax() ? ApplicationLanguage::Text_label_max : PriceText(offer_.currency_id, GetPrice()));
}

void UIEquipmentView::RefreshUi() {
    const GameData* data = GameData::Instance();
    if (data != nullptr) {
        if (const EquipmentData* row = data->EquipmentData.GetData(offer_.equipment_id);
            row != nullptr && parts_.icon_equipment) {
            parts_.icon_equipment->picture = row->Icon;
        }
        if (const std::string* icon = data->CurrencyIcon.GetIconCurrency(offer_.currency_id);
            icon != nullptr && parts_.icon_currency) {
            parts_.icon_currency->picture = *icon;
        }
    }
    // The price text is then the maximum label, which has no currency to show beside it.
    if (parts_.icon_currency) parts_.icon_currency->sceneObject().setActive(!offer_.IsMax());
    RefreshLanguage();
    RefreshInteract();
}

// Both the level condition and the wallet must allow the upgrade. A video costs nothing from the
// wallet, so that check is skipped for it. This has to be called again when the balance or the
// player's level changes, as nothing here watches them.
void UIEquipmentView::RefreshInteract() {
    platform::Button* button = parts_.interact_upgrade.get();
    if (button == nullptr) return;
    bool enabled = offer_.IsOpenFor(PlayerData::Level);
    if (enabled && offer_.currency_id != CurrencyId::Ads)
        enabled = Wallet::Covers(offer_.currency_id, GetPrice());
    button->setInteractable(enabled);
    if (auto* face = button->sceneObject().getComponent<platform::UiImage>())
        face->opacity = enabled ? 1.0f : kDisabledOpacity;
}

void UIEquipmentView::InteractUpgrade() {
    SoundManagerExtension::PlayAudioSound(this, AudioEnums::SoundId::TapOnButton);
    // The button may be pressed from a state drawn before the level or the maximum changed.
    if (!offer_.IsOpenFor(PlayerData::Level)) return;
    if (offer_.currency_id == CurrencyId::Ads) {
        // A late answer pays only while the level is still the one the video was asked for.
        OfferRewardedVideo([self = sceneObject().refTo(*this), asked = offer_.level_upgrade](bool watched) {
            if (!watched || !self || self->offer_.level_upgrade != asked || self->offer_.IsMax()) return;
            self->CompleteUpgrade();
        });
        return;
    }
    // The wallet is asked again at the tap, because the balance may have changed since the button
    // was drawn. A failed payment raises the alert and leaves the level alone.
    if (!Wallet::Pay(offer_.currency_id, GetPrice())) {
        if (ApplicationManager* application = ApplicationManager::Instance())
            application->AlertNotEnoughCurrency(offer_.currency_id);
        return;
    }
    CompleteUpgrade();
    // Only the wallet purchase plays this tap effect; the video path returned earlier.
    ShopTapAt(ObjectOf(parts_.interact_upgrade));
}

// Expects the price to be settled already, as it charges nothing itself. The new level is saved
// before the offer is rebuilt, and the redraw comes last because it reads the rebuilt offer: an
// offer at level 4 saves 5.
void UIEquipmentView::CompleteUpgrade() {
    PlayerData::SaveEquipmentUpgrade(static_cast<int>(offer_.equipment_id), offer_.level_upgrade + 1);
    RefreshUpgrade();
    RefreshUi();
    if (platform::SceneObject* icon = ObjectOf(parts_.icon_equipment)) ShopShake(*icon);
    ShopLevelUpAt(ObjectOf(parts_.icon_equipment));
    const ActionEnums::ActionID effect = EffectEvent(offer_.equipment_id);
    // An ability whose effect is None has no event to announce, so nothing is posted for it.
    if (effect != ActionEnums::ActionID::None) ActionManagerExtension::PostActionEvent(this, effect);
}

}  // namespace convoy
