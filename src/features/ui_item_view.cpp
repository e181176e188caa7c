/*
 * Drives the shop face that shows one vehicle level at a time and sells it, or its upgrade, for
 * currency or a watched video. The state it works from is offer_: InitParameters sets level and
 * currency, RefreshData rebuilds the offer from them, and RefreshUI and RefreshInteract draw it,
 * so the data refresh has to come first. A button press checks the offer, takes the payment or
 * plays the video, and ends in CompletePurchase or CompleteUpgrade, which save the new count and
 * run the same three refreshes.
 */
#include "features/ui_item_view.h"

#include <algorithm>
#include <string>

#include "ads/rewarded_offer.h"
#include "board/game_manager.h"
#include "core/action_manager_extension.h"
#include "core/application_language.h"
#include "core/audio_enums.h"
#include "core/sound_manager_extension.h"
#include "core/text_format.h"
#include "economy/application_manager.h"
#include "economy/game_data.h"
#include "economy/mission_manager_extension.h"
#include "economy/player_data.h"
#include "economy/wallet.h"
#include "features/shop_fx.h"
#include "features/shop_manager.h"
#include "features/shop_prices.h"
#include "platform/ui/ui_layout.h"

namespace convoy {
namespace {

using platform::layout::SetFill;
using platform::layout::SetText;

constexpr int kAmountDecimals = 2;

// With no board present this answers false, so a purchase stops at the alert before anything is
// paid.
bool IsBoardFree() {
    const GameManager* board = GameManager::Instance();
    return board != nullptr && board->IsFreeIndexGrid();
}

void AlertNoMorePark() {
    if (ApplicationManager* application = ApplicationManager::Instance()) application->AlertNoMorePark();
}

void AlertShort(CurrencyId id) {
    if (ApplicationManager* application = ApplicationManager::Instance())
        application->AlertNotEnoughCurrency(id);
}

// A negative `decimals` takes the overload without that argument. The text is empty while there is
// no ApplicationManager.
std::string CashText(Amount amount, int decimals = -1) {
    ApplicationManager* application = ApplicationManager::Instance();
    if (application == nullptr) return {};
    return decimals < 0 ? application->AppendFromCashUnit(amount.value, amount.unit)
                        : application->AppendFromCashUnit(amount.value, amount.unit, decimals);
}

void SetInteractable(const platform::ObjectRef<platform::Button>& button, bool enabled) {
    if (!button) return;
    button->setInteractable(enabled);
    // A button that cannot be pressed shows grey, whatever colour it has when it can.
    if (auto* face = button->sceneObject().getComponent<platform::UiImage>())
        face->opacity = enabled ? 1.0f : kDisabledOpacity;
}

void ShowBanner(const platform::ObjectRef<platform::SceneObject>& banner,
                const platform::ObjectRef<platform::Label>& text, double discount) {
    if (banner) banner->setActive(discount > 0.0);
    if (discount > 0.0) SetText(text, DiscountText(discount));
}

}  // namespace

// The lock is tested first, so a locked level shows no price whatever currency it would take.
std::string BuyPriceText(const ItemOffer& offer) {
    if (!offer.is_unlock) return UIItemView::kLockedText;
    switch (offer.BuyCurrency()) {
        case CurrencyId::Diamonds:
            return offer.price_diamonds > 0 ? std::to_string(offer.price_diamonds) : "-";
        case CurrencyId::Ads:
            return ApplicationLanguage::Text_label_free;
        default:
            return CashText(offer.price);
    }
}

// The level is clamped before the offer is built, so 0 becomes 1 and 31 becomes 30. RefreshData
// then reads the level and currency just stored here, which is why both are set ahead of it.
void UIItemView::InitParameters(CurrencyId currency, int level) {
    offer_.currency_id = currency;
    offer_.level = std::clamp(level, 1, total_items);
    RefreshData();
    RefreshUI();
    RefreshInteract();
}

// The old offer supplies the level and currency for the new one, which then replaces it whole.
// Without GameData the offer stays as it was.
void UIItemView::RefreshData() {
    if (const GameData* data = GameData::Instance())
        offer_ = MakeItemOffer(*data, offer_.level, offer_.currency_id);
}

void UIItemView::RefreshLabels() {
    SetText(parts_.label_shop, ApplicationLanguage::Text_label_shop);
    SetText(parts_.label_upgrade, ApplicationLanguage::Text_label_upgrade);
    SetText(parts_.label_buy, ApplicationLanguage::Text_label_buy);
    SetText(parts_.label_speed, ApplicationLanguage::Text_label_speed);
    SetText(parts_.label_earning, ApplicationLanguage::Text_label_earning);
    SetText(parts_.label_damage, ApplicationLanguage::Text_label_damage);
}

void UIItemView::RefreshUI() {
    const GameData* data = GameData::Instance();
    const int level = offer_.level;
    SetText(parts_.text_level, std::to_string(level));
    SetText(parts_.text_count, std::to_string(level) + "/" + std::to_string(total_items));
    if (platform::UiImage* picture = parts_.picture.get()) {
        const std::string* icon = data != nullptr ? data->ItemNodeIdleImage.GetIcon(level) : nullptr;
        picture->picture = icon != nullptr ? *icon : std::string();
        // A level not reached yet shows as a silhouette.
        picture->color = offer_.is_unlock ? platform::kWhite : platform::kBlack;
    }
    // One face serves the levels in turn, so the locked branch has to overwrite what the previous
    // level may have filled in: bars to zero, texts to question marks, banners and currency icon
    // off. It returns early because the code below would write the real figures over them.
    if (!offer_.is_unlock) {
        for (const auto* bar : {&parts_.bar_earning, &parts_.bar_speed, &parts_.bar_damage})
            SetFill(*bar, 0.0f);
        for (const auto* text : {&parts_.text_name, &parts_.text_earning, &parts_.text_upgrade_level,
                                 &parts_.text_damage, &parts_.text_price_buy, &parts_.text_price_upgrade})
            SetText(*text, kLockedText);
        ShowBanner(parts_.banner_discount_buy, parts_.text_discount_buy, 0.0);
        ShowBanner(parts_.banner_discount_upgrade, parts_.text_discount_upgrade, 0.0);
        if (platform::SceneObject* icon = ObjectOf(parts_.icon_currency)) icon->setActive(false);
        return;
    }
    const ItemShopDetail::ItemShopProperty* bars =
        data != nullptr ? data->ItemShopDetail.GetItem(level) : nullptr;
    SetFill(parts_.bar_earning, bars != nullptr ? bars->Earning : 0.0f);
    SetFill(parts_.bar_speed, bars != nullptr ? bars->Speed : 0.0f);
    SetFill(parts_.bar_damage, bars != nullptr ? bars->Damage : 0.0f);
    SetText(parts_.text_name, ApplicationLanguage::GetItemName(level));
    // The buy discount takes nothing off a diamond price, so its banner stays away from one.
    const bool byDiamonds = offer_.BuyCurrency() == CurrencyId::Diamonds;
    ShowBanner(parts_.banner_discount_buy, parts_.text_discount_buy,
               byDiamonds ? 0.0 : offer_.discount_prices);
    ShowBanner(parts_.banner_discount_upgrade, parts_.text_discount_upgrade, offer_.discount_upgrade_prices);
    SetText(parts_.text_price_buy, BuyPriceText(offer_));
    // Undoes the hiding done by the locked branch; without it the icon would stay off after paging
    // from a locked level to an unlocked one.
    if (platform::SceneObject* icon = ObjectOf(parts_.icon_currency)) icon->setActive(true);
    if (platform::UiImage* icon = parts_.icon_currency.get(); icon != nullptr && data != nullptr) {
        const std::string* picture = data->CurrencyIcon.GetIconCurrency(offer_.BuyCurrency());
        icon->picture = picture != nullptr ? *picture : std::string();
    }
    SetText(parts_.text_price_upgrade, CashText(offer_.price_upgrade));
    SetText(parts_.text_earning, FormatText(ApplicationLanguage::Text_description_earning_each_sec,
                                            CashText(offer_.price_earning, kAmountDecimals)));
    SetText(parts_.text_upgrade_level, FormatText(ApplicationLanguage::Text_description_lv,
                                                  std::to_string(offer_.number_upgrade_times)));
    ApplicationManager* application = ApplicationManager::Instance();
    const std::string damage = application != nullptr
                                   ? application->AppendFromUnit(offer_.damage_bullets.value,
                                                                 offer_.damage_bullets.unit, kAmountDecimals)
                                   : std::string();
    SetText(parts_.text_damage, FormatText(ApplicationLanguage::Text_description_damage_each_hit, damage));
}

// The two buttons follow different currencies. Buying goes by BuyCurrency(), which can differ from
// currency_id, while upgrading looks at currency_id and asks for coins unless that is Ads. Ads
// skips the balance test on both sides, as a video takes nothing from the wallet.
void UIItemView::RefreshInteract() {
    const CurrencyId pay = offer_.BuyCurrency();
    const bool buy = offer_.IsCanBuy() && (pay == CurrencyId::Ads || Wallet::Covers(pay, offer_.BuyPrice()));
    const bool upgrade = offer_.is_unlock && (offer_.currency_id == CurrencyId::Ads ||
                                              Wallet::Covers(CurrencyId::Cash, offer_.price_upgrade));
    SetInteractable(parts_.button_buy, buy);
    SetInteractable(parts_.button_upgrade, upgrade);
}

// Payment comes after the checks on the offer and on room on the board, so a full board costs the
// player nothing.
void UIItemView::InteractBuy() {
    SoundManagerExtension::PlayAudioSound(this, AudioEnums::SoundId::TapOnButton);
    if (!offer_.IsCanBuy()) return;
    if (!IsBoardFree()) {
        AlertNoMorePark();
        return;
    }
    const CurrencyId pay = offer_.BuyCurrency();
    if (pay == CurrencyId::Ads) {
        BuyByVideo(offer_.level);
        return;
    }
    // Pay decides here, not the button's look, which dates from the last RefreshInteract. When it
    // fails, the player is told which currency is short and nothing is given or saved.
    if (!Wallet::Pay(pay, offer_.BuyPrice())) {
        AlertShort(pay);
        return;
    }
    CompletePurchase(offer_.level, pay);
    if (pay == CurrencyId::Cash || pay == CurrencyId::Diamonds) ShopTapAt(ObjectOf(parts_.icon_currency));
}

// The level is copied into the callback because offer_.level may have changed by the time the
// video ends. `self` is a checked reference, so if the view is gone by then the callback just
// returns.
void UIItemView::BuyByVideo(int level) {
    OfferRewardedVideo([self = sceneObject().refTo(*this), level](bool watched) {
        if (!watched || !self) return;
        // The board may have filled up while the video played: nothing is given and the player is told.
        if (!IsBoardFree()) {
            AlertNoMorePark();
            return;
        }
        self->CompletePurchase(level, CurrencyId::Ads);
    });
}

// Both ways of paying meet here, once the price is settled. The count is saved before RefreshData,
// since the new offer is built from the save. `level` is what was bought and may differ from
// offer_.level after a video; the refreshes redraw the level on show.
void UIItemView::CompletePurchase(int level, CurrencyId paid) {
    PlayerData::SaveItemProfitCoefficient(level, PlayerData::GetNumberBuyItemProfitCoefficient(level) + 1);
    // Buying level 5 with coins and then level 8 with diamonds or a video leaves this at 5.
    if (paid == CurrencyId::Cash) last_level_buying = level;
    if (GameManager* board = GameManager::Instance()) board->SetBoxReward(level);
    MissionManagerExtension::PostMissionEvent(this, MissionId::BuyItem);
    RefreshData();
    RefreshUI();
    RefreshInteract();
}

// Room on the board is not asked for, as an upgrade raises a count and places nothing. The choice
// of video goes by currency_id, the same test as in RefreshInteract, so the button's state and its
// action agree.
void UIItemView::InteractUpgrade() {
    SoundManagerExtension::PlayAudioSound(this, AudioEnums::SoundId::TapOnButton);
    if (!offer_.is_unlock) return;
    if (offer_.currency_id == CurrencyId::Ads) {
        UpgradeByVideo(offer_.level);
        return;
    }
    // The upgrade is priced in coins whatever the buy button takes.
    if (!Wallet::Pay(CurrencyId::Cash, offer_.price_upgrade)) {
        AlertShort(CurrencyId::Cash);
        return;
    }
    CompleteUpgrade(offer_.level);
    ShopTapAt(ObjectOf(parts_.text_price_upgrade));
}

void UIItemView::UpgradeByVideo(int level) {
    OfferRewardedVideo([self = sceneObject().refTo(*this), level](bool watched) {
        if (watched && self) self->CompleteUpgrade(level);
    });
}

// The count is saved before the refreshes and the event, so whoever reads the save in answer to
// them finds the new one.
void UIItemView::CompleteUpgrade(int level) {
    PlayerData::SaveItemUpgradeProfitCoefficient(
        level, PlayerData::GetNumberUpgradeItemProfitCoefficient(level) + 1);
    RefreshData();
    RefreshUI();
    RefreshInteract();
    // The board's vehicles of that level and the earnings sum take the new count up on this event.
    ActionManagerExtension::PostActionEvent(this, ActionEnums::ActionID::RefreshUpgradeItems, level);
    MissionManagerExtension::PostMissionEvent(this, MissionId::UpgradeItem);
    if (ShopChance(TalkChance))
        SoundManagerExtension::PlayAudioSound(this, AudioEnums::SoundId::ItemTouchTalk);
    if (platform::SceneObject* picture = ObjectOf(parts_.picture)) ShopShake(*picture);
    ShopLevelUpAt(ObjectOf(parts_.picture));
}

// Paging stops at the ends instead of wrapping: from 30 this shows 30 again. It also puts the
// currency back to Cash, so a face opened for Ads loses that offer on the first press, even at the
// last level.
void UIItemView::InteractNext() { InitParameters(CurrencyId::Cash, std::min(offer_.level + 1, total_items)); }

void UIItemView::InteractPrev() { InitParameters(CurrencyId::Cash, std::max(offer_.level - 1, 1)); }

void UIItemView::InteractClose() {
    SoundManagerExtension::PlayAudioSound(this, AudioEnums::SoundId::TapOnButton);
    if (ShopManager* shop = ShopManager::Instance()) shop->DisableHud();
}

}  // namespace convoy
