/*
 * Runs a repeating cycle: count down, let the balloon out with a random prize, pay it, stamp the
 * time and count down again. awake and a return from the background enter through StartAppearance,
 * update ends the countdown, and both ways of taking a prize, the tap and the watched video, meet
 * in Pay. The stored stamp measures the wait in UTC time, while awayLeft_ counts down the rest in
 * game time. _BonusCurrencyId holds the prize on offer and is redrawn when a crossing ends, unless
 * IsEnable says the dialog is open.
 */
#include "features/bonus_manager.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <string>

#include "ads/rewarded_offer.h"
#include "core/action_manager_extension.h"
#include "core/application_language.h"
#include "core/audio_enums.h"
#include "core/game_config.h"
#include "core/sound_manager_extension.h"
#include "economy/application_manager.h"
#include "economy/board_touch.h"
#include "economy/game_action_manager.h"
#include "economy/helper.h"
#include "economy/mission_manager_extension.h"
#include "economy/player_data.h"
#include "economy/wallet.h"
#include "features/prize_payment.h"
#include "platform/preference_store.h"
#include "platform/services.h"
#include "ui/ui_game_manager.h"

namespace convoy {
namespace {

// The clock is read at each call, so time spent in the background or with the game closed counts
// too.
double SecondsSinceTaken() {
    const std::chrono::duration<double> since =
        Helper::GetUtcTime() - PlayerData::StampTime(PlayerData::_LastTimeAppearBonusCurrency);
    return since.count();
}

// XORed into the seed so that the balloon's source does not start from the very number the game's
// own stream yields next. Another constant here would give other prizes for the same seed.
constexpr std::uint64_t kBalloonStream = 0xba11'00'0b0f'f1e5ULL;

bool IsCash(BonusId id) { return id == BonusId::FreeCash || id == BonusId::X5Cash; }

}  // namespace

void BonusManager::awake() {
    Singleton::awake();
    if (Instance() != this) return;
    if (view_) {
        view_->SetHandlers({[this] { InteractBalloon(); }, [this] { InteractWatchAdsForReward(); },
                            [this] { InteractClose(); }, [this] { OnFlightEnd(); }});
    }
    // A copy of the game's source gives the seed, so runs with one seed repeat, without taking a draw
    // from the game's own stream.
    platform::Random seeds = platform::Dice();
    dice_.reseed(seeds.next() ^ kBalloonStream);
    ActionManagerExtension::RegisterActionEvent(
        this, ActionEnums::ActionID::SetStateInteractUI,
        EventCallback::Bind<&BonusManager::OnSetStateInteractUI>(this));
    StartAppearance();
}

void BonusManager::onDestroy() {
    if (Instance() == this) {
        ActionManagerExtension::RemoveActionEvent(
            this, ActionEnums::ActionID::SetStateInteractUI,
            EventCallback::Bind<&BonusManager::OnSetStateInteractUI>(this));
    }
    Singleton::onDestroy();
}

void BonusManager::OnSetStateInteractUI(const EventPayload& payload) {
    if (const bool* ready = std::get_if<bool>(&payload)) IsReady = *ready;
}

int BonusManager::NextIn() const {
    if (is_enabled_bonus_currency) return 0;
    const double wait = static_cast<double>(GameConfig::MaxTimeWaitingAppearCurrency) - SecondsSinceTaken();
    // Rounds up, so 0.2 seconds left reads as 1; an overdue wait of -3.5 rounds to -3 and is
    // raised to 0.
    return std::max(0, static_cast<int>(std::ceil(wait)));
}

void BonusManager::StartAppearance() {
    // A wait of 120 seconds with a stamp 45 seconds old leaves 75; a stamp older than the wait
    // leaves 0, not a negative time. GrowSeconds is added below in either case, so the balloon is
    // away at least that long.
    const double wait =
        std::max(0.0, static_cast<double>(GameConfig::MaxTimeWaitingAppearCurrency) - SecondsSinceTaken());
    is_enabled_bonus_currency = false;
    if (view_) view_->Leave();
    isAway_ = true;
    awayLeft_ = UIBonusBalloon::GrowSeconds + wait;
}

void BonusManager::update() {
    if (!isAway_) return;
    awayLeft_ -= engine().time().deltaTime();
    if (awayLeft_ > 0.0) return;
    isAway_ = false;
    // Back from the background with the dialog still open, the balloon returns with the prize it offers.
    if (!IsEnable) _BonusCurrencyId = _CurrencyData.GetRandomBonus(dice_);
    UpdateReward();
    if (view_) view_->Appear();
    is_enabled_bonus_currency = true;
}

void BonusManager::OnFlightEnd() {
    if (IsEnable) return;
    _BonusCurrencyId = _CurrencyData.GetRandomBonus(dice_);
    UpdateReward();
}

void BonusManager::UpdateReward() {
    if (!view_) return;
    // The quantity is a number of diamonds for FreeDiamonds, but seconds for the cash prizes,
    // which CashForSeconds turns into an amount.
    const int quantity = _CurrencyData.GetQuantity(_BonusCurrencyId, dice_);
    std::string currency;
    std::string value;
    if (_BonusCurrencyId == BonusId::FreeDiamonds) {
        currency = "currency_diamonds";
        value = std::to_string(quantity);
    } else if (IsCash(_BonusCurrencyId)) {
        if (_BonusCurrencyId == BonusId::X5Cash) currency = "currency_cash";
        const Amount cash = CashForSeconds(quantity);
        if (ApplicationManager* app = ApplicationManager::Instance())
            value = app->AppendFromCashUnit(cash.value, cash.unit);
    }
    const std::string* icon = _CurrencyData.GetIcon(_BonusCurrencyId);
    view_->ShowPrize(currency, value, icon != nullptr ? *icon : std::string());
}

bool BonusManager::InteractBalloon() {
    const ApplicationManager* app = ApplicationManager::Instance();
    if (IsEnable || !IsReady || !is_enabled_bonus_currency) return false;
    if (app != nullptr && app->IsDialogEnable) return false;
    // FreeCash is paid straight from the tap and opens no dialog. Pay sends the balloon away, so a
    // second tap is refused until the next appearance.
    if (_BonusCurrencyId == BonusId::FreeCash) {
        const platform::Vector3 at = view_ ? view_->WorldPosition() : platform::Vector3{};
        if (GameActionManager* effects = GameActionManager::Instance()) {
            effects->InstanceFxTapCoins({at.x, at.y - 1.0f, 0.0f});
            effects->InstanceFxTapFlower({at.x, at.y - 1.0f, 0.0f});
        }
        SoundManagerExtension::PlayAudioSound(this, AudioEnums::SoundId::BalloonClick);
        Pay(_BonusCurrencyId, _CurrencyData.GetQuantity(_BonusCurrencyId, dice_));
        return true;
    }
    if (ApplicationManager* open = ApplicationManager::Instance()) open->SetDialog(this);
    IsEnable = true;
    if (view_)
        view_->OpenDialog(ApplicationLanguage::Text_label_bonus_reward,
                          ApplicationLanguage::Text_description_watch_to_get_free,
                          ApplicationLanguage::Text_label_free);
    SetBoardTouchReady(false);
    SoundManagerExtension::PlayAudioSound(this, AudioEnums::SoundId::TapOnButton);
    return true;
}

void BonusManager::InteractWatchAdsForReward() {
    SoundManagerExtension::PlayAudioSound(this, AudioEnums::SoundId::TapOnButton);
    // The prize is the one the dialog showed when the video started.
    const BonusId offered = _BonusCurrencyId;
    // The video outlasts this call, so the callback holds a reference it can test: if the manager
    // is gone by then, nothing is paid. The prize is captured by value because a crossing may
    // redraw _BonusCurrencyId once the dialog is closed.
    OfferRewardedVideo([self = sceneObject().refTo(*this), offered](bool watched) {
        if (!watched || !self) return;
        self->Pay(offered, self->_CurrencyData.GetQuantity(offered, self->dice_));
    });
}

void BonusManager::InteractClose() {
    SoundManagerExtension::PlayAudioSound(this, AudioEnums::SoundId::TapOnButton);
    CloseDialog();
}

void BonusManager::DisableHud() { CloseDialog(); }

void BonusManager::CloseDialog() {
    if (!IsEnable) return;
    // Cleared before the calls below, so that a DisableHud() arriving during them returns at once.
    IsEnable = false;
    if (view_) view_->CloseDialog();
    SetBoardTouchReady(true);
    if (ApplicationManager* app = ApplicationManager::Instance()) {
        if (app->OpenDialog() == this) app->UnSetDialog(this);
    }
}

void BonusManager::Pay(BonusId id, int quantity) {
    {
        // The prize and the stamp that sends the balloon away reach the store together.
        const platform::PreferenceBatch batch(platform::Prefs());
        if (id == BonusId::FreeDiamonds) {
            Wallet::Credit(CurrencyId::Diamonds, {static_cast<double>(quantity), 0}, SaveRule::AtOnce);
        } else if (IsCash(id)) {
            const Amount coins = CashForSeconds(quantity);
            Wallet::Credit(CurrencyId::Cash, coins, SaveRule::AtOnce);
            GameActionManager* effects = GameActionManager::Instance();
            UIGameManager* hud = UIGameManager::Instance();
            if (effects != nullptr && hud != nullptr && view_)
                effects->InstanceFxCoinsCredited(view_->WorldPosition(), hud->GetPositionHubCoins(), coins);
        }
        // Written before StartAppearance() below, which reads it: the fresh stamp makes the next
        // wait run its full length.
        PlayerData::_LastTimeAppearBonusCurrency = Helper::GetUtcTimeString();
        PlayerData::SaveLastTimeAppearBonusCurrency();
    }
    StartAppearance();
    CloseDialog();
    MissionManagerExtension::PostMissionEvent(this, MissionId::GetBonus);
}

void BonusManager::onApplicationPause(bool paused) {
    // Game time stands still in the background while the stamp's age grows, so the countdown is
    // worked out afresh. A balloon that was out leaves as well and, if its wait is over, is back
    // after GrowSeconds.
    if (!paused) StartAppearance();
}

}  // namespace convoy
