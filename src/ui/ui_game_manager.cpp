/*
 * Ties the HUD to the rest of the game for as long as it lives. The event table is filled in
 * awake, registered in start and removed in onDestroy. In between, start paints the read-outs
 * once, joins the clock's updates and offers this HUD as the wave banner. onDestroy takes those
 * links back before the singleton itself is torn down.
 */
#include "ui/ui_game_manager.h"

#include <string>

#include "combat/wave_flow.h"
#include "core/action_manager_extension.h"
#include "core/time_manager.h"

namespace convoy {
namespace {

using ActionID = ActionEnums::ActionID;

}  // namespace

void UIGameManager::awake() {
    Singleton::awake();
    // The balance and language events go straight to balances_, the rest to this object. The
    // callbacks are bound to addresses inside this HUD, so they have to be removed before it goes.
    subscriptions_ = {
        {static_cast<int>(ActionID::RefreshUICoins),
         EventCallback::Bind<&HudBalances::OnRefreshUICoins>(&balances_)},
        {static_cast<int>(ActionID::RefreshUICoca),
         EventCallback::Bind<&HudBalances::OnRefreshUICoca>(&balances_)},
        {static_cast<int>(ActionID::RefreshUIDiamonds),
         EventCallback::Bind<&HudBalances::OnRefreshUIDiamonds>(&balances_)},
        {static_cast<int>(ActionID::SetStateInteractUI),
         EventCallback::Bind<&UIGameManager::OnSetStateInteractUI>(this)},
        {static_cast<int>(ActionID::RefreshLanguage),
         EventCallback::Bind<&HudBalances::UpdateTextProfitPerSec>(&balances_)},
        {static_cast<int>(ActionID::SpeedUp), EventCallback::Bind<&UIGameManager::OnSpeedUp>(this)},
        {static_cast<int>(ActionID::MoreCash), EventCallback::Bind<&UIGameManager::OnMoreCash>(this)},
    };
}

void UIGameManager::start() {
    freeBox_.Restart();
    interactReady_ = true;
    InitDataBuy(1);
    // The HUD itself is the key of this registration; onDestroy unregisters with the same key.
    if (TimeManager* time = TimeManager::InstanceAwake())
        time->RegisterTimeUpdate(this, [this] { OnUpdateTime(); });
    UpdateTextCoins();
    UpdateTextDiamonds();
    UpdateTextCoca();
    UpdateTextLevel();
    UpdateTextExp();
    Subscribe();
    UpdateTextProfitPerSec();
    if (WaveFlow* waves = WaveFlow::InstanceAwake()) waves->SetBanner(this);
    banners_.UpdateWaveProgress();
}

void UIGameManager::onDestroy() {
    if (WaveFlow* waves = WaveFlow::Instance()) waves->SetBanner(nullptr);
    if (TimeManager* time = TimeManager::Instance()) time->UnregisterTimeUpdate(this);
    Unsubscribe();
    Singleton::onDestroy();
}

void UIGameManager::Subscribe() {
    for (const auto& [action, callback] : subscriptions_)
        ActionManagerExtension::RegisterActionEvent(this, static_cast<ActionID>(action), callback);
}

void UIGameManager::Unsubscribe() {
    // Walks the same table as Subscribe, so subscriptions_ must not change between the two calls,
    // or a removal would no longer match its registration.
    for (const auto& [action, callback] : subscriptions_)
        ActionManagerExtension::RemoveActionEvent(this, static_cast<ActionID>(action), callback);
}

void UIGameManager::OnSetStateInteractUI(const EventPayload& payload) {
    // A payload that holds no bool leaves the lock as it was.
    if (const bool* ready = std::get_if<bool>(&payload)) interactReady_ = *ready;
}

void UIGameManager::SetPanelDoor(HudPanel panel, std::function<bool()> open) {
    // The enum value is the index, so a new HudPanel value also needs a higher HudPanelCount. A
    // second call for the same panel replaces its door.
    doors_[static_cast<std::size_t>(panel)] = std::move(open);
}

}  // namespace convoy
