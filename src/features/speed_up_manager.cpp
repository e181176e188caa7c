/*
 * Keeps the timed speed-up and tells the rest of the game about it. The timer holds the seconds
 * left, and Apply turns its state into the shared factor, the events and the clocks. Whatever
 * changes the timer, be it a video, diamonds, a prize or a return from the background, has to call
 * Apply afterwards. The panel itself only displays the time and forwards its buttons.
 */
#include "features/speed_up_manager.h"

#include <string>

#include "ads/rewarded_offer.h"
#include "core/action_manager_extension.h"
#include "core/application_language.h"
#include "core/audio_enums.h"
#include "core/contains.h"
#include "core/game_config.h"
#include "core/pool_extension.h"
#include "core/sound_manager_extension.h"
#include "core/text_format.h"
#include "economy/game_action_manager.h"
#include "economy/player_data.h"
#include "features/boost_dialog.h"
#include "platform/services.h"

namespace convoy {
namespace {

// The panel promises this much faster.
constexpr int kSpeedFactor = 2;

}  // namespace

void SpeedUpManager::awake() {
    Singleton::awake();
    if (Instance() != this) return;
    if (view_) {
        view_->SetHandlers(
            {[this] { FreeSpeedUp(); }, [this] { BuySpeedUpDiamonds(); }, [this] { DisableHud(); }});
    }
    // The seconds the loading screen took are not the player's to lose.
    timer_.Recount(PlayerData::LoadedAt);
    Apply();
    // The first callback just redraws the time; the second goes through Apply, so the factor and
    // the events follow the timer's state.
    startRoutine(CountDownEverySecond(
        {&timer_}, [this] { ShowTime(); }, [this](BoostTimer&) { Apply(); }));
}

void SpeedUpManager::onDestroy() {
    // Only the registered instance saves, so a duplicate cannot overwrite the stored time. The
    // check has to run before the base class's onDestroy.
    if (Instance() == this) timer_.Save();
    Singleton::onDestroy();
}

void SpeedUpManager::Apply() {
    const bool running = timer_.IsRunning();
    // Set before the events go out, so a listener that reads the factor while handling one finds
    // the new value.
    Contains::SpeedUpTimes = running ? GameConfig::PercentDecreaseOfSpeedUp : 0.0f;
    ActionManagerExtension::PostActionEvent(this, ActionEnums::ActionID::SpeedUp, running);
    ActionManagerExtension::PostActionEvent(this, ActionEnums::ActionID::UpdateEarningCoins);
    ShowTime();
}

void SpeedUpManager::ShowTime() {
    if (hub_) hub_->ShowTime(timer_.Left());
    // The hub's clock follows at all times, the panel's only while it is shown; EnableHud calls
    // this method again to fill a freshly opened panel.
    if (view_ && view_->IsShown()) view_->ShowTime(timer_.Left(), timer_.MaxSeconds());
}

void SpeedUpManager::AddSpeedUP(int seconds) {
    timer_.Add(seconds);
    Apply();
}

void SpeedUpManager::EnableHud() {
    // Remembers whether the boost was idle at opening. If it was and a video is then watched,
    // closing shows the banner; if 40 seconds were still left, more time is added without one.
    isDisplaySpeedUp_ = !timer_.IsRunning();
    OpenBoostDialog(*this, view_.get(),
                    {ApplicationLanguage::Text_label_speed_up,
                     FormatText(ApplicationLanguage::Text_description_speed_in, std::to_string(kSpeedFactor)),
                     FormatText(ApplicationLanguage::Text_description_add_seconds,
                                std::to_string(GameConfig::TimeSpeedUp)),
                     ApplicationLanguage::Text_label_free, std::to_string(GameConfig::_DiamondBuySpeedUp)});
    ShowTime();
}

void SpeedUpManager::DisableHud() {
    // A repeated close ends here, so the banner is not shown twice.
    if (!IsOpen()) return;
    CloseBoostDialog(*this, view_.get());
    // A speed-up that started while the panel was open is announced over the board.
    if (isDisplaySpeedUp_ && timer_.IsRunning()) {
        if (platform::SceneObject* banner =
                PoolExtension::GetPool(PoolEnums::PoolId::FxUIDisplaySpeedUp, false)) {
            // Moved before it is activated, so a reused banner does not appear at its previous
            // place.
            banner->transform().setPosition({});
            banner->setActive(true);
        }
    }
}

void SpeedUpManager::FreeSpeedUp() {
    SoundManagerExtension::PlayAudioSound(this, AudioEnums::SoundId::TapOnButton);
    // The answer can come after this manager is gone, so the callback holds a reference it can
    // test instead of a bare `this`.
    OfferRewardedVideo([self = sceneObject().refTo(*this)](bool watched) {
        if (watched && self) self->AddSpeedUP(GameConfig::TimeSpeedUp);
    });
}

void SpeedUpManager::BuySpeedUpDiamonds() {
    SoundManagerExtension::PlayAudioSound(this, AudioEnums::SoundId::TapOnButton);
    const bool paid =
        PayDiamondsThen(GameConfig::_DiamondBuySpeedUp, [this] { AddSpeedUP(GameConfig::TimeSpeedUp); });
    // Without payment no time was added, so the diamond effect is left out too.
    if (!paid) return;
    if (GameActionManager* effects = GameActionManager::Instance())
        effects->InstanceFxTapDiamonds(GetPositionSpeedUpWithDiamonds());
}

platform::Vector3 SpeedUpManager::GetPositionSpeedUpWithDiamonds() const {
    return view_ ? view_->GetPositionDiamonds() : platform::Vector3{};
}

void SpeedUpManager::onApplicationPause(bool paused) {
    // The boost runs on in real time while the game is away; coming back reads what is left.
    if (paused) {
        // Saved on the way out, because the system may end a game in the background without a
        // further call.
        timer_.Save();
        return;
    }
    // Recounted before Apply, so a boost that ran out during the absence is switched off here: 30
    // seconds left and 50 away leave nothing running.
    timer_.Recount(platform::UtcNow());
    Apply();
}

}  // namespace convoy
