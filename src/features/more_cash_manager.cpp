/*
 * Runs two earnings boosts from one shared countdown. Each timer holds its own seconds, and the
 * Apply methods turn them into the multipliers, events and HUD state that show whether a boost is
 * on. Code that changes a timer's seconds must call the matching Apply method afterwards, or the
 * old multiplier stays in force. Both timers are saved on pause and on destruction, and recounted
 * on waking and on resuming.
 */
#include "features/more_cash_manager.h"

#include <string>

#include "ads/rewarded_offer.h"
#include "core/action_manager_extension.h"
#include "core/application_language.h"
#include "core/audio_enums.h"
#include "core/contains.h"
#include "core/game_config.h"
#include "core/sound_manager_extension.h"
#include "core/text_format.h"
#include "economy/game_action_manager.h"
#include "economy/helper.h"
#include "economy/player_data.h"
#include "features/boost_dialog.h"
#include "platform/services.h"
#include "ui/ui_game_manager.h"

namespace convoy {
namespace {

// What more cash adds on top of the plain rate: earnings run at 1 + this.
constexpr float kMoreCashBonus = 2.0f;
// The equipment key a reward-coins prize announces itself with.
constexpr std::string_view kRewardCoinsKey = "multi_reward_coins";

void PostEarningsChanged(const platform::Component* from) {
    ActionManagerExtension::PostActionEvent(from, ActionEnums::ActionID::UpdateEarningCoins);
}

}  // namespace

void MoreCashManager::awake() {
    Singleton::awake();
    // A second instance stops here, so it neither registers the handler nor starts another
    // countdown; onDestroy makes the same check.
    if (Instance() != this) return;
    if (view_) view_->SetHandlers({[this] { InteractWatchAds(); }, {}, [this] { InteractClose(); }});
    ActionManagerExtension::RegisterActionEvent(
        this, ActionEnums::ActionID::RefreshUIEquipments,
        EventCallback::Bind<&MoreCashManager::OnRefreshEquipments>(this));
    // The seconds the loading screen took are not the player's to lose.
    moreCash_.Recount(PlayerData::LoadedAt);
    rewardCoins_.Recount(PlayerData::LoadedAt);
    // The countdown callback reports only a boost that ended, so one still running from the last
    // session has to be applied here.
    ApplyMoreCash();
    ApplyRewardCoins();
    startRoutine(CountDownEverySecond(
        {&moreCash_, &rewardCoins_}, [this] { ShowTime(); },
        [this](BoostTimer& ended) {
            // The timers are told apart by address. The Apply methods read the timer again, so the
            // call that switches a boost on also switches it off.
            if (&ended == &moreCash_) {
                ApplyMoreCash();
            } else {
                ApplyRewardCoins();
            }
        }));
}

void MoreCashManager::onDestroy() {
    if (Instance() == this) {
        ActionManagerExtension::RemoveActionEvent(
            this, ActionEnums::ActionID::RefreshUIEquipments,
            EventCallback::Bind<&MoreCashManager::OnRefreshEquipments>(this));
        moreCash_.Save();
        rewardCoins_.Save();
    }
    Singleton::onDestroy();
}

void MoreCashManager::ApplyMoreCash() {
    const bool running = moreCash_.IsRunning();
    // Written before the events go out, so a listener that recomputes earnings reads the new
    // value. Running gives 1 + 2 = 3 times the plain rate, stopped gives 1 + 0.
    Contains::MultiRewardFromCoins = running ? kMoreCashBonus : 0.0f;
    ActionManagerExtension::PostActionEvent(this, ActionEnums::ActionID::MoreCash, running);
    PostEarningsChanged(this);
    ShowTime();
}

void MoreCashManager::ApplyRewardCoins() {
    const bool running = rewardCoins_.IsRunning();
    Contains::MultiRewardFromLuckyWheel = GameActionManager::MultiRewardFactor(rewardCoins_.Left());
    if (UIGameManager* hud = UIGameManager::Instance()) hud->SetStateFxXCoins(running);
    PostEarningsChanged(this);
}

void MoreCashManager::ShowTime() {
    if (hub_) hub_->ShowTime(moreCash_.Left());
    if (view_ && view_->IsShown()) {
        view_->ShowTime(moreCash_.Left(), moreCash_.MaxSeconds());
        // At 450 seconds left the button is off, at 449 it is on.
        view_->SetVideoEnabled(moreCash_.Left() < VideoBelowSeconds);
    }
}

void MoreCashManager::AddMoreCashTime(int seconds) {
    moreCash_.Add(seconds);
    ApplyMoreCash();
}

void MoreCashManager::RefreshMultiRewardCoins() {
    rewardCoins_.Recount(platform::UtcNow());
    ApplyRewardCoins();
}

void MoreCashManager::OnRefreshEquipments(const EventPayload& payload) {
    const auto* key = std::get_if<std::string>(&payload);
    // Other equipment keys, and payloads that hold no string, are ignored.
    if (key != nullptr && *key == kRewardCoinsKey) RefreshMultiRewardCoins();
}

void MoreCashManager::EnableHud() {
    OpenBoostDialog(*this, view_.get(),
                    {ApplicationLanguage::Text_label_more_cash,
                     FormatText(ApplicationLanguage::Text_label_get_x_profit,
                                std::to_string(GameConfig::RevenueCanGetFromMoreCash)),
                     FormatText(ApplicationLanguage::Text_description_more_cash_fill,
                                Helper::ConvertToTime(GameConfig::TimeMoreCash)),
                     ApplicationLanguage::Text_label_gimme_that,
                     {}});
    // Has to follow the opening, because ShowTime skips a panel that is not shown.
    ShowTime();
}

void MoreCashManager::DisableHud() {
    if (IsOpen()) CloseBoostDialog(*this, view_.get());
}

void MoreCashManager::InteractWatchAds() {
    SoundManagerExtension::PlayAudioSound(this, AudioEnums::SoundId::TapOnButton);
    // The manager may be gone when the video ends, so the callback holds a reference it can test
    // instead of a bare this. An unfinished video adds nothing.
    OfferRewardedVideo([self = sceneObject().refTo(*this)](bool watched) {
        if (watched && self) self->AddMoreCashTime(GameConfig::TimeMoreCash);
    });
}

void MoreCashManager::InteractClose() {
    SoundManagerExtension::PlayAudioSound(this, AudioEnums::SoundId::TapOnButton);
    DisableHud();
}

void MoreCashManager::onApplicationPause(bool paused) {
    if (paused) {
        // Saved now because a game killed in the background never reaches onDestroy.
        moreCash_.Save();
        rewardCoins_.Save();
        return;
    }
    moreCash_.Recount(platform::UtcNow());
    rewardCoins_.Recount(platform::UtcNow());
    // The recount can change whether a boost is running, so both multipliers are set again.
    ApplyMoreCash();
    ApplyRewardCoins();
}

}  // namespace convoy
