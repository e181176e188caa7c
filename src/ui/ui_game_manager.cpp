#include "ui/ui_game_manager.h"

#include <string>

#include "combat/wave_flow.h"
#include "core/action_manager_extension.h"
#include "core/application_language.h"
#include "core/contains.h"
#include "core/durations.h"
#include "core/text_format.h"
#include "core/time_manager.h"
#include "core/vector.h"
#include "economy/amount.h"
#include "economy/application_manager.h"
#include "economy/earning_manager.h"
#include "economy/player_data.h"
#include "economy/wallet.h"
#include "platform/engine.h"
#include "platform/ui/text_label.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_layout.h"
#include "platform/ui/ui_tweens.h"

namespace convoy {
namespace {

using ActionID = ActionEnums::ActionID;

using platform::layout::SetText;

}  // namespace

void UIGameManager::awake() {
    Singleton::awake();
    subscriptions_ = {
        {static_cast<int>(ActionID::RefreshUICoins),
         EventCallback::Bind<&UIGameManager::OnRefreshUICoins>(this)},
        {static_cast<int>(ActionID::RefreshUICoca),
         EventCallback::Bind<&UIGameManager::OnRefreshUICoca>(this)},
        {static_cast<int>(ActionID::RefreshUIDiamonds),
         EventCallback::Bind<&UIGameManager::OnRefreshUIDiamonds>(this)},
        {static_cast<int>(ActionID::SetStateInteractUI),
         EventCallback::Bind<&UIGameManager::OnSetStateInteractUI>(this)},
        {static_cast<int>(ActionID::RefreshLanguage),
         EventCallback::Bind<&UIGameManager::UpdateTextProfitPerSec>(this)},
        {static_cast<int>(ActionID::SpeedUp), EventCallback::Bind<&UIGameManager::OnSpeedUp>(this)},
        {static_cast<int>(ActionID::MoreCash), EventCallback::Bind<&UIGameManager::OnMoreCash>(this)},
    };
}

void UIGameManager::start() {
    _CurrentProcessTimeGetReward = _MaxTimeGetReward = FreeBoxSeconds;
    _IsInteractReady = true;
    level_buying = 0;
    InitDataBuy(1);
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
    UpdateWaveProgress();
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
    for (const auto& [action, callback] : subscriptions_)
        ActionManagerExtension::RemoveActionEvent(this, static_cast<ActionID>(action), callback);
}

void UIGameManager::UpdateTextCoins() { ShowCoins(Wallet::Coins()); }

void UIGameManager::ShowCoins(Amount coins) {
    coinsShown_ = coins;
    if (ApplicationManager* application = ApplicationManager::Instance())
        SetText(parts_._TextCoins, application->GetPlayerCoinsText(coins.value, coins.unit));
}

void UIGameManager::OnRefreshUICoins(const EventPayload& payload) {
    // Coins that arrive make the balance jump; coins spent only change the number.
    const Amount* posted = std::get_if<Amount>(&payload);
    const Amount coins = posted != nullptr ? *posted : Wallet::Coins();
    const bool arrived = IsLess(coinsShown_, coins);
    ShowCoins(coins);
    platform::TextLabel* label = parts_._TextCoins.get();
    if (!arrived || label == nullptr) return;
    platform::SceneObject& target = label->sceneObject();
    engine().tweens().completeTweensOf(target);
    engine().tweens().punchScale(target, Vector::Vector3PunchScale * 2.0f, Durations::DurationShakeScale);
}

void UIGameManager::UpdateTextCoca() { ShowCoca(Wallet::Coca()); }

void UIGameManager::UpdateTextDiamonds() { ShowDiamonds(Wallet::Diamonds()); }

void UIGameManager::OnRefreshUICoca(const EventPayload& payload) {
    const Amount* posted = std::get_if<Amount>(&payload);
    ShowCoca(posted != nullptr ? *posted : Wallet::Coca());
}

void UIGameManager::OnRefreshUIDiamonds(const EventPayload& payload) {
    // Diamonds that arrive shake their icon; diamonds spent only change the number.
    const int* posted = std::get_if<int>(&payload);
    const int diamonds = posted != nullptr ? *posted : Wallet::Diamonds();
    const bool arrived = diamonds > diamondsShown_;
    ShowDiamonds(diamonds);
    if (arrived) FxShakeDiamonds();
}

void UIGameManager::ShowCoca(Amount coca) {
    if (ApplicationManager* application = ApplicationManager::Instance())
        SetText(parts_._TextCoca, application->GetPlayerCocaText(coca.value, coca.unit));
}

void UIGameManager::ShowDiamonds(int diamonds) {
    diamondsShown_ = diamonds;
    SetText(parts_._TextDiamonds, std::to_string(diamonds));
}

void UIGameManager::UpdateTextLevel() { SetText(parts_._TextLevel, std::to_string(PlayerData::Level)); }

void UIGameManager::UpdateTextExp() {
    platform::UiImage* bar = parts_._LevelProcess.get();
    if (Contains::ExpNeedReach <= 0) {
        expBarTween_.kill();
        if (bar != nullptr) bar->setFillAmount(1.0f);
        SetText(parts_._TextExp, "MAX");
        return;
    }
    if (bar != nullptr) {
        expBarTween_.complete();
        const float fill = static_cast<float>(PlayerData::Exp) / static_cast<float>(Contains::ExpNeedReach);
        // Experience only grows within a level: a lower fill is a new level, or the first showing, and
        // gliding down to it would read as experience lost.
        if (!expShown_ || fill < bar->fillAmount()) {
            bar->setFillAmount(fill);
        } else {
            expBarTween_ = platform::Fill(*bar, fill, Durations::DurationFillAmount);
        }
        expShown_ = true;
    }
    SetText(parts_._TextExp, std::to_string(PlayerData::Exp) + "/" + std::to_string(Contains::ExpNeedReach));
}

void UIGameManager::UpdateTextProfitPerSec() {
    const EarningManager* earning = EarningManager::Instance();
    const std::string profit = earning != nullptr ? earning->GetProfitPerSec() : "$0";
    SetText(parts_._TextProfitPerSec,
            FormatText(ApplicationLanguage::Text_description_earning_each_sec, profit));
}

void UIGameManager::OnSetStateInteractUI(const EventPayload& payload) {
    if (const bool* ready = std::get_if<bool>(&payload)) _IsInteractReady = *ready;
}

void UIGameManager::SetPanelDoor(HudPanel panel, std::function<bool()> open) {
    doors_[static_cast<std::size_t>(panel)] = std::move(open);
}

}  // namespace convoy
