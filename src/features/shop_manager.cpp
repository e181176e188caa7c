/*
 * Runs the shop panel and decides when the HUD's badges light. Opening goes through EnableHud and
 * then one of the two face methods, and the two static flags record which face is open. ArmBadges
 * remembers a price for each badge at start and at each close; every balance event then compares
 * the coins with those prices in CheckBadges. Lighting a badge disarms it, so it lights at most
 * once per arming.
 */
#include "features/shop_manager.h"

#include "core/action_manager_extension.h"
#include "core/application_language.h"
#include "core/audio_enums.h"
#include "core/sound_manager_extension.h"
#include "economy/application_manager.h"
#include "economy/board_touch.h"
#include "economy/game_data.h"
#include "economy/helper.h"
#include "economy/player_data.h"
#include "economy/wallet.h"
#include "features/shop_fx.h"
#include "platform/ui/ui_layout.h"
#include "ui/ui_game_manager.h"

namespace convoy {
namespace {

using platform::layout::SetText;

// Registration and removal both walk this list, so an event added here is also released in
// onDestroy.
constexpr ActionEnums::ActionID kBalanceEvents[] = {ActionEnums::ActionID::RefreshUICoins,
                                                    ActionEnums::ActionID::RefreshUIDiamonds,
                                                    ActionEnums::ActionID::RefreshUICoca};

void SetShown(const platform::ObjectRef<platform::SceneObject>& object, bool shown) {
    if (object) object->setActive(shown);
}

// Armed when the coins are short of the price, and otherwise on a coin toss, so a badge does not light
// for every price the player could already pay.
bool ArmFor(Amount price) {
    return !Wallet::Covers(CurrencyId::Cash, price) || ShopChance(ShopManager::ArmChance);
}

}  // namespace

void ShopManager::awake() {
    Singleton::awake();
    // A second instance stops here, before it touches the panel or registers for events.
    if (Instance() != this) return;
    SetShown(parts_.shop_transform, false);
    SetShown(parts_.item_transform, false);
    SetShown(parts_.upgrade_transform, true);
    if (UIItemView* view = parts_.cat_shop_view.get()) view->InitParameters(CurrencyId::Cash, 1);
    for (const auto& row : parts_.equipment_view_list) {
        if (row) row->InitUpgradeItems(row->Id());
    }
    for (ActionEnums::ActionID id : kBalanceEvents) {
        ActionManagerExtension::RegisterActionEvent(
            this, id, EventCallback::Bind<&ShopManager::OnRefreshBalance>(this));
    }
    // Has to follow the set-up of the item view and the rows, because it reads their offers and
    // prices.
    ArmBadges();
}

void ShopManager::onDestroy() {
    for (ActionEnums::ActionID id : kBalanceEvents) {
        ActionManagerExtension::RemoveActionEvent(this, id,
                                                  EventCallback::Bind<&ShopManager::OnRefreshBalance>(this));
    }
    // The flags are static and outlive this object; without the reset, the next shop would start
    // with a face marked as open.
    IsEnabledItemShop = false;
    IsEnableEquipmentShop = false;
    Singleton::onDestroy();
}

bool ShopManager::IsOpen() const { return parts_.shop_transform && parts_.shop_transform->activeSelf(); }

// Shows the panel without choosing a face or setting a face flag; EnableItemShop and
// EnableEquipmentShop do that right after.
void ShopManager::EnableHud() {
    if (ApplicationManager* application = ApplicationManager::Instance()) application->SetDialog(this);
    // Comes after SetDialog, so touches end up off whatever that call did about an earlier dialog.
    SetBoardTouchReady(false);
    SetShown(parts_.shop_transform, true);
    SetText(parts_.tab_items, ApplicationLanguage::Text_label_item);
    SetText(parts_.tab_equipment, ApplicationLanguage::Text_label_equipment);
}

void ShopManager::EnableItemShop() {
    EnableHud();
    ShowItemFace();
}

void ShopManager::EnableEquipmentShop() {
    EnableHud();
    ShowEquipmentFace();
}

void ShopManager::ShowItemFace() {
    SetShown(parts_.upgrade_transform, false);
    SetShown(parts_.item_transform, true);
    IsEnableEquipmentShop = false;
    IsEnabledItemShop = true;
    MarkTab(true);
    if (UIItemView* view = parts_.cat_shop_view.get()) {
        // OnRefreshBalance passes over a view that is not enabled, so this is what makes the item
        // buttons follow the coins again.
        view->SetEnabled(true);
        view->RefreshLabels();
        // The equipment discounts and the highest level reached may have changed since it was drawn.
        view->InitParameters(CurrencyId::Cash, view->Level());
    }
}

void ShopManager::ShowEquipmentFace() {
    SetShown(parts_.item_transform, false);
    SetShown(parts_.upgrade_transform, true);
    IsEnabledItemShop = false;
    IsEnableEquipmentShop = true;
    MarkTab(false);
    if (UIItemView* view = parts_.cat_shop_view.get()) view->SetEnabled(false);
    SetText(parts_.label_equipment, ApplicationLanguage::Text_label_equipment);
    // Balance events skip the rows while this face is closed, so each one is brought up to date as
    // the face opens.
    for (const auto& row : parts_.equipment_view_list) {
        if (!row) continue;
        row->RefreshUpgrade();
        row->RefreshUi();
    }
}

void ShopManager::MarkTab(bool items) {
    if (parts_.tab_items_face) parts_.tab_items_face->opacity = items ? 1.0f : kDisabledOpacity;
    if (parts_.tab_equipment_face) parts_.tab_equipment_face->opacity = items ? kDisabledOpacity : 1.0f;
}

void ShopManager::DisableHud() {
    // Read now because the flag is cleared further down, before the HUD call that depends on it.
    const bool itemFaceWasOpen = IsEnabledItemShop;
    SetShown(parts_.shop_transform, false);
    SetBoardTouchReady(true);
    if (ApplicationManager* application = ApplicationManager::Instance()) application->UnSetDialog(this);
    UIItemView* view = parts_.cat_shop_view.get();
    if (view != nullptr) view->SetEnabled(false);
    // The badges take the prices as they stand after this visit. Until now they still held those
    // from before any purchase.
    ArmBadges();
    IsEnabledItemShop = false;
    IsEnableEquipmentShop = false;
    // The quick-buy button takes over the last level bought here with coins (1 when none was); after the
    // equipment face it keeps its level but is priced again, as a buy discount may have been bought.
    if (UIGameManager* hud = UIGameManager::Instance(); hud != nullptr && view != nullptr)
        hud->InitDataBuy(itemFaceWasOpen ? view->LastLevelBuying() : hud->LevelBuying());
}

void ShopManager::CloseEquipmentShop() {
    SoundManagerExtension::PlayAudioSound(this, AudioEnums::SoundId::TapOnButton);
    DisableHud();
}

void ShopManager::InteractItemsTab() {
    SoundManagerExtension::PlayAudioSound(this, AudioEnums::SoundId::TapOnButton);
    // The tap sounds either way, but a closed panel must not have a face flag set, or the rows
    // would be refreshed while hidden.
    if (IsOpen()) ShowItemFace();
}

void ShopManager::InteractEquipmentTab() {
    SoundManagerExtension::PlayAudioSound(this, AudioEnums::SoundId::TapOnButton);
    if (IsOpen()) ShowEquipmentFace();
}

// Gives the zero vector when there is no item view or price label, so callers cannot tell that
// from a real position at the origin.
platform::Vector3 ShopManager::GetPositionUpgradeItems() const {
    const UIItemView* view = parts_.cat_shop_view.get();
    const platform::SceneObject* label =
        view != nullptr ? ObjectOf(view->Parts().text_price_upgrade) : nullptr;
    return label != nullptr ? ShopWorldPosition(*label) : platform::Vector3{};
}

void ShopManager::OnRefreshBalance(const EventPayload& /*payload*/) {
    if (UIItemView* view = parts_.cat_shop_view.get(); view != nullptr && view->IsEnabled())
        view->RefreshInteract();
    if (IsEnableEquipmentShop) {
        for (const auto& row : parts_.equipment_view_list) {
            if (row) row->RefreshInteract();
        }
    }
    // Checked whether or not the panel is open, since coins are also earned on the board while the
    // shop is closed.
    CheckBadges();
}

// Writes `price` only when a row qualifies: it must sell for coins and be open at the player's
// level. The first such row is taken without a comparison, because `price` may still hold the
// value of an earlier arming. Rows at 500, 300 and 400 give 500, then 300, which stays.
bool ShopManager::LowestEquipmentPrice(Amount& price) const {
    bool found = false;
    for (const auto& row : parts_.equipment_view_list) {
        if (!row || row->Offer().currency_id != CurrencyId::Cash ||
            !row->Offer().IsOpenFor(PlayerData::Level))
            continue;
        if (!found || IsLess(row->GetPrice(), price)) price = row->GetPrice();
        found = true;
    }
    return found;
}

// With a price of 500, a player holding 200 coins always gets the badge armed, and one holding 800
// gets it about half the time.
void ShopManager::ArmBadges() {
    if (const UIItemView* view = parts_.cat_shop_view.get()) {
        last_item_price_notice = view->Offer().price_upgrade;
        is_enabled_item_notice = ArmFor(last_item_price_notice);
    }
    // When no row qualifies, the second half is not evaluated: the badge is disarmed and the old
    // price is left unused.
    is_enabled_notice = LowestEquipmentPrice(last_price_notice) && ArmFor(last_price_notice);
}

// A badge armed at 500 ignores an event at 450 coins and lights at 520. One that was armed by the
// coin toss, with its price already covered, lights at the next balance event. The armed flag is
// dropped even if there is no HUD to show it.
void ShopManager::CheckBadges() {
    UIGameManager* hud = UIGameManager::Instance();
    if (is_enabled_item_notice && Wallet::Covers(CurrencyId::Cash, last_item_price_notice)) {
        is_enabled_item_notice = false;
        if (hud != nullptr) hud->SetStateNoticeShop(true);
    }
    if (is_enabled_notice && Wallet::Covers(CurrencyId::Cash, last_price_notice)) {
        is_enabled_notice = false;
        if (hud != nullptr) hud->SetStateNoticeEquipments(true);
    }
}

}  // namespace convoy
