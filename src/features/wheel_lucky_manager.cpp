/*
 * Runs the lucky wheel's rules: spins come back with time, a video or diamonds pay for one, and a
 * weighted draw picks the prize. DoSpin stores the prize before the wheel turns; the view reports
 * the stop, OnStopped shows the prize, and the player's tap pays it through PayPending. The stored
 * prize decides what is paid, so start can settle it after a restart. _IsBusy spans draw to
 * payment and blocks closing and further spins.
 */
#include "features/wheel_lucky_manager.h"

#include <algorithm>
#include <chrono>
#include <string>

#include "ads/rewarded_offer.h"
#include "core/application_language.h"
#include "core/audio_enums.h"
#include "core/game_config.h"
#include "core/sound_manager_extension.h"
#include "economy/application_manager.h"
#include "economy/board_touch.h"
#include "economy/helper.h"
#include "economy/mission_manager_extension.h"
#include "economy/player_data.h"
#include "features/boost_dialog.h"
#include "features/prize_payment.h"
#include "platform/preference_store.h"
#include "platform/services.h"
#include "ui/ui_game_manager.h"

namespace convoy {
namespace {

// Time away counts at most this much towards spins (three spins' worth).
constexpr double kMaxElapsed = 1800.0;
// Outside the range of prize numbers, since 0 is itself a valid prize.
constexpr int kNoPrize = -1;

// The lower bound covers a device clock set back behind the stamp: the time away then counts as 0
// instead of taking spins off.
double SecondsSinceStamp() {
    const std::chrono::duration<double> since =
        Helper::GetUtcTime() - PlayerData::StampTime(PlayerData::_LastTimeSpinLucky);
    return std::clamp(since.count(), 0.0, kMaxElapsed);
}

void Stamp() {
    PlayerData::_LastTimeSpinLucky = Helper::GetUtcTimeString();
    PlayerData::SaveLastTimeSpinLucky();
}

void Tap(const platform::Component* owner) {
    SoundManagerExtension::PlayAudioSound(owner, AudioEnums::SoundId::TapOnButton);
}

}  // namespace

void WheelLuckyManager::awake() {
    Singleton::awake();
    // Another copy stops here, so it neither takes over the view's handlers nor starts a second
    // countdown.
    if (Instance() != this) return;
    if (_UiWheelLucky) {
        // The order must match the fields of UIWheelLucky::Handlers: video, diamonds, takeReward,
        // close, stopped, rewardReady.
        _UiWheelLucky->SetHandlers({[this] { DoSpinLuckyWheel(); }, [this] { DoSpinLuckyGem(); },
                                    [this] { TapToGetReward(); }, [this] { DisableWheelLuckyManager(); },
                                    [this] { OnStopped(); }, [this] { _IsReadyToGetReward = true; }});
        _UiWheelLucky->Fill(_WheelLuckyData);
    }
    RefreshTime();
    startRoutine(CountDown());
}

void WheelLuckyManager::start() {
    // A prize drawn before the game was killed mid-spin is paid now, and boxes owed from a full board
    // drop once it has room.
    if (Pending()) PayPending();
    PendingBoxes::Deliver();
}

// The stored count is clamped on reading, so a value outside the limits cannot reach the rules
// below.
int WheelLuckyManager::Spins() const {
    return std::clamp(PlayerData::_LastNumberTurnSpin, 0, GameConfig::MaxNumberTurnForSpin);
}

int WheelLuckyManager::NextSpinIn() const {
    if (Spins() >= GameConfig::MaxNumberTurnForSpin) return 0;
    return std::max(0, GameConfig::NextTimeWaitingForSpin - static_cast<int>(SecondsSinceStamp()));
}

std::optional<RewardId> WheelLuckyManager::Pending() const {
    const int stored = platform::Prefs().getInt(PendingPrizeKey, kNoPrize);
    // Checked before the cast, so a stored number that matches no prize reads as none pending.
    if (stored < 0 || stored >= static_cast<int>(RewardEnums::RewardString.size())) return std::nullopt;
    return static_cast<RewardId>(stored);
}

// Turns the time since the stamp into spins. With a period of 600, a maximum of 5 and 1 spin
// stored, 1300 s give 2 more, so 3; the wait comes to -700, so the stamp is renewed and the wait
// is 600. After 250 s nothing is regained and the wait is 350.
void WheelLuckyManager::RefreshTime() {
    const double elapsed = SecondsSinceStamp();
    const int max = GameConfig::MaxNumberTurnForSpin;
    const int period = GameConfig::NextTimeWaitingForSpin;
    const int regained = static_cast<int>(elapsed) / period;
    const int spins = std::min(Spins() + regained, max);
    if (spins != PlayerData::_LastNumberTurnSpin) {
        PlayerData::_LastNumberTurnSpin = spins;
        PlayerData::SaveNumberTurnSpin();
    }
    int wait = spins >= max ? 0 : period - static_cast<int>(elapsed);
    // Without a new stamp the same elapsed time would be credited again at the next call. At the
    // maximum the stamp is left to age, and DoSpin renews it when a spin leaves a full count.
    if (spins < max && wait <= 0) {
        // The seconds past a whole period are dropped: the next spin is a full period away.
        Stamp();
        wait = period;
    }
    if (UIGameManager* hud = UIGameManager::Instance()) {
        if (spins >= 1) {
            hud->EnableLuckyWheel();
        } else {
            hud->DisableLuckyWheel();
        }
    }
    _TimeForWaiting = wait;
    _IsReadyUpdate = wait > 0 || spins < max;
    ShowSpins();
}

void WheelLuckyManager::ShowSpins() {
    if (!_UiWheelLucky) return;
    _UiWheelLucky->ShowSpins(std::to_string(Spins()) + "/" + std::to_string(GameConfig::MaxNumberTurnForSpin),
                             _IsReadyUpdate, Helper::ConvertToTime(_TimeForWaiting), Spins() > 0);
}

// Ticks the shown wait down locally and goes back to the clock when it reaches 0, so drift in the
// one-second waits does not decide when a spin is regained.
platform::Routine WheelLuckyManager::CountDown() {
    while (true) {
        co_await platform::WaitForSeconds{1.0};
        // Owed boxes drop as soon as a merge or a sale frees a cell.
        PendingBoxes::Deliver();
        if (!_IsReadyUpdate) continue;
        if (_TimeForWaiting > 0) --_TimeForWaiting;
        if (_TimeForWaiting > 0) {
            ShowSpins();
        } else {
            RefreshTime();
        }
    }
}

void WheelLuckyManager::EnableWheelLuckyManager() {
    ApplicationManager* app = ApplicationManager::Instance();
    if (app != nullptr && app->OpenDialog() != this) app->SetDialog(this);
    IsEnable = true;
    if (_UiWheelLucky) {
        _UiWheelLucky->Show(ApplicationLanguage::Text_label_spin_and_win,
                            ApplicationLanguage::Text_label_tap_to_close,
                            PlayerData::IsWatchAdsForSpin ? ApplicationLanguage::Text_label_let_spin
                                                          : ApplicationLanguage::Text_label_watch_to_spin,
                            std::to_string(GameConfig::DiamondsForSpin));
    }
    SetBoardTouchReady(false);
    // Comes after Show, so the count and countdown are current as the panel opens.
    RefreshTime();
}

void WheelLuckyManager::DisableWheelLuckyManager() {
    // A turning wheel or an uncollected prize keeps the panel open until PayPending clears the
    // flag.
    if (_IsBusy) return;
    IsEnable = false;
    if (_UiWheelLucky) _UiWheelLucky->Hide();
    SetBoardTouchReady(true);
    if (ApplicationManager* app = ApplicationManager::Instance()) {
        // Another dialog may have taken the place meanwhile; it is left alone.
        if (app->OpenDialog() == this) app->UnSetDialog(this);
    }
}

void WheelLuckyManager::DoSpinLuckyWheel() {
    if (_IsBusy) return;
    Tap(this);
    if (Spins() <= 0) return;
    if (_UiWheelLucky) _UiWheelLucky->PunchSpinButton();
    if (PlayerData::IsWatchAdsForSpin) {
        DoSpin();
        return;
    }
    // Watching does not spin the wheel: it stores the paid flag and changes the label, and the
    // next tap spins. The callback holds a checked reference because the manager may be gone by
    // the time the video ends.
    OfferRewardedVideo([self = sceneObject().refTo(*this)](bool watched) {
        if (!watched || !self) return;
        PlayerData::SaveSateWatchAdsForSpin(true);
        if (self->_UiWheelLucky) self->_UiWheelLucky->SetSpinLabel(ApplicationLanguage::Text_label_let_spin);
    });
}

void WheelLuckyManager::DoSpinLuckyGem() {
    if (_IsBusy) return;
    Tap(this);
    if (Spins() <= 0) return;
    // The diamonds, the spin taken and the drawn prize reach the store together.
    PayDiamondsThen(GameConfig::DiamondsForSpin, [this] { DoSpin(); });
}

void WheelLuckyManager::DoSpin() {
    const RewardId prize = _WheelLuckyData.GetRandomReward();
    // At least 1, so an empty wheel does not divide by zero.
    const int sectors = std::max(_WheelLuckyData.Size(), 1);
    const int width = 360 / sectors;
    // Half a width aims at the middle of the sector. With 8 sectors and the prize at place 2 this
    // is 22.5 + 90 = 112.5 degrees, plus MaxRoundRotation whole turns.
    const float target = static_cast<float>(width) * 0.5f +
                         static_cast<float>(_WheelLuckyData.IndexOf(prize) * width) +
                         static_cast<float>(MaxRoundRotation * 360);
    {
        // Spin count, paid flag and prize are written as one batch, and the block closes it before
        // the wheel starts to turn.
        const platform::PreferenceBatch batch(platform::Prefs());
        // At a full count the stamp may be long past, and RefreshTime below would hand the spin
        // straight back. The test has to come before the count is lowered.
        if (Spins() >= GameConfig::MaxNumberTurnForSpin) Stamp();
        PlayerData::_LastNumberTurnSpin = Spins() - 1;
        PlayerData::SaveNumberTurnSpin();
        // The video paid for this spin only: a restart does not hand out another.
        if (PlayerData::IsWatchAdsForSpin) PlayerData::SaveSateWatchAdsForSpin(false);
        platform::Prefs().setInt(PendingPrizeKey, static_cast<int>(prize));
    }
    _IsBusy = true;
    _IsReadyToGetReward = false;
    if (_UiWheelLucky) {
        _UiWheelLucky->StartTurning(target, SpeedRotation);
        _UiWheelLucky->SetSpinLabel(ApplicationLanguage::Text_label_watch_to_spin);
    }
    // Run after the spin is taken, so the countdown starts and the wheel's entry on the main
    // screen follows the new count.
    RefreshTime();
    MissionManagerExtension::PostMissionEvent(this, MissionId::Spin);
    SoundManagerExtension::PlayAudioSound(this, AudioEnums::SoundId::ClickSpin);
}

void WheelLuckyManager::OnStopped() {
    const std::optional<RewardId> prize = Pending();
    if (!prize) {
        _IsBusy = false;
        return;
    }
    const auto& sectors = _WheelLuckyData.Sectors();
    const int index = _WheelLuckyData.IndexOf(*prize);
    // IndexOf gives 0 for a kind it does not find, so an empty table has to be ruled out before
    // indexing.
    const std::string icon = sectors.empty() ? std::string() : sectors[static_cast<std::size_t>(index)].Icon;
    // With a view, the prize becomes collectable through rewardReady once its display has finished
    // appearing.
    if (_UiWheelLucky) {
        _UiWheelLucky->ShowReward(icon, std::to_string(_WheelLuckyData.QuantityOf(*prize)));
    } else {
        _IsReadyToGetReward = true;
    }
}

void WheelLuckyManager::TapToGetReward() {
    if (!_IsReadyToGetReward) return;
    Tap(this);
    // Lowered before paying, so a second tap on the same display does nothing.
    _IsReadyToGetReward = false;
    PayPending();
    if (_UiWheelLucky) _UiWheelLucky->HideReward();
}

void WheelLuckyManager::PayPending() {
    const std::optional<RewardId> prize = Pending();
    if (prize) {
        // Payment and clearing share a batch, so that a restart finds the prize either still owed
        // or already paid.
        const platform::PreferenceBatch batch(platform::Prefs());
        PayPrize(*prize, _WheelLuckyData.QuantityOf(*prize));
        platform::Prefs().setInt(PendingPrizeKey, kNoPrize);
    }
    // Released even when nothing was pending, or the panel would stay locked.
    _IsBusy = false;
}

void WheelLuckyManager::onApplicationPause(bool paused) {
    // The stamp is clock time, so the time spent away counts as soon as the game resumes, without
    // waiting for the next tick.
    if (!paused) RefreshTime();
}

}  // namespace convoy
