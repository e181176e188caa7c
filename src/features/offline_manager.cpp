#include "features/offline_manager.h"

#include <string>

#include "ads/rewarded_offer.h"
#include "core/application_language.h"
#include "core/audio_enums.h"
#include "core/game_config.h"
#include "core/sound_manager_extension.h"
#include "core/text_format.h"
#include "economy/amount.h"
#include "economy/application_manager.h"
#include "economy/board_touch.h"
#include "economy/earning_manager.h"
#include "economy/game_action_manager.h"
#include "economy/helper.h"
#include "economy/player_data.h"
#include "economy/wallet.h"
#include "features/boost_dialog.h"
#include "platform/date_time.h"
#include "platform/log.h"
#include "platform/preference_store.h"
#include "platform/services.h"
#include "ui/ui_game_manager.h"

namespace convoy {
namespace {

constexpr platform::Vector3 kOrigin{0.0f, 0.0f, 0.0f};

std::string CashText(Amount amount) {
    ApplicationManager* app = ApplicationManager::Instance();
    return app != nullptr ? app->AppendFromCashUnit(amount.value, amount.unit) : std::string();
}

void StampOnline(std::string stamp) {
    PlayerData::_LastTimeOnline = std::move(stamp);
    PlayerData::SaveLastTimeOnline();
}

}  // namespace

void OfflineManager::awake() {
    Singleton::awake();
    if (Instance() != this) return;
    startRoutine(OfferOnceReady());
}

platform::Routine OfflineManager::OfferOnceReady() {
    // The vehicles register their earnings while the board builds; the rate is whole once it is ready.
    while (!ApplicationManager::IsGameReady) co_await platform::NextFrame{};
    // The time away ends when the player came back, not when the loading screen lifted.
    OfferAtCurrentRate(PlayerData::LoadedAt);
    // While the game runs the player is not away: the stamp follows, so a killed game pays no more than
    // a few seconds of its own playing time again, and those fall under the shortest time away.
    while (true) {
        co_await platform::WaitForSeconds{StampInterval};
        if (!offer_) StampOnline(Helper::GetUtcTimeString());
    }
}

void OfflineManager::OfferAtCurrentRate(platform::UtcTime cameBack) {
    const EarningManager* earning = EarningManager::Instance();
    if (earning == nullptr) return;
    EnableOfflineProfit(earning->ProfitPerSec(), earning->ProfitUnit(), cameBack);
}

void OfflineManager::EnableOfflineProfit(double profitPerSec, int profitUnit) {
    EnableOfflineProfit(profitPerSec, profitUnit, platform::UtcNow());
}

void OfflineManager::EnableOfflineProfit(double profitPerSec, int profitUnit, platform::UtcTime now) {
    isWatchAdsCompleted_ = false;
    if (!platform::Prefs().hasKey(PlayerData::KeyTimeOnline)) {
        // A new player has not been away: the clock starts now.
        StampOnline(platform::FormatStoredTime(now));
        return;
    }
    if (platform::SecondsBetween(PlayerData::StampTime(PlayerData::_LastTimeOnline), now) < 0.0) {
        platform::LogWarning("the last-online stamp " + PlayerData::_LastTimeOnline +
                             " lies in the future (the clock was set back): reset to now");
        StampOnline(platform::FormatStoredTime(now));
    }
    offerFrom_ = PlayerData::_LastTimeOnline;
    const double away = SecondsAway(PlayerData::_LastTimeOnline, now);
    offer_ = away < MinAwaySeconds ? std::nullopt
                                   : ComputeOfflineOffer(offlineData_, {profitPerSec, profitUnit}, away);
    if (!offer_) {
        StampOnline(PlayerData::_LastTimeOnline);
        if (view_) view_->Hide();
        return;
    }
    ++opening_;
    if (view_) {
        const Amount sum = offer_->sum;
        view_->Show({FormatText("{0}", CashText(sum)),
                     FormatText("{0}", CashText(Times(sum, GameConfig::RevenueCanGetFromAds))),
                     FormatText("{0}", CashText(Times(sum, GameConfig::RevenueCanGetFromDiamond))),
                     FormatText(ApplicationLanguage::Text_description_get_revenue_for_times,
                                Helper::ConvertToTime(offer_->paidSeconds))});
    }
    EnableHud();
}

void OfflineManager::EnableHud() {
    if (!offer_) return;
    ApplicationManager* app = ApplicationManager::Instance();
    if (app != nullptr && app->OpenDialog() != this) app->SetDialog(this);
    SetBoardTouchReady(false);
    SoundManagerExtension::PlayAudioSound(this, AudioEnums::SoundId::WelcomeBackDialog);
}

void OfflineManager::DisableHud() { DisableOfflineManager(); }

bool OfflineManager::IsOpen() const { return view_ && view_->IsShown(); }

void OfflineManager::DisableOfflineManager() { Collect(1); }

void OfflineManager::WatchAdsForX7() {
    if (!offer_) return;
    SoundManagerExtension::PlayAudioSound(this, AudioEnums::SoundId::TapOnButton);
    OfferRewardedVideo([self = sceneObject().refTo(*this), asked = opening_](bool watched) {
        if (!watched || !self || self->opening_ != asked || !self->offer_) return;
        self->isWatchAdsCompleted_ = true;
        if (self->view_) self->view_->SetWatchAds(false);
        self->Collect(GameConfig::RevenueCanGetFromAds);
    });
}

void OfflineManager::InteractUseDiamonds() {
    if (!offer_) return;
    SoundManagerExtension::PlayAudioSound(this, AudioEnums::SoundId::TapOnButton);
    // The price and the coins it buys reach the store together.
    PayDiamondsThen(GameConfig::DiamondUseForRevenueOffline, [this] {
        if (view_) view_->SetWatchAds(false);
        Collect(GameConfig::RevenueCanGetFromDiamond);
    });
}

void OfflineManager::Collect(int times) {
    if (!offer_) return;
    const Amount sum = times == 1 ? offer_->sum : Times(offer_->sum, times);
    offer_.reset();
    SoundManagerExtension::PlayAudioSound(this, AudioEnums::SoundId::TapOnButton);
    if (ApplicationManager* app = ApplicationManager::Instance()) app->UnSetDialog(this);
    if (view_) view_->Hide();
    SetBoardTouchReady(true);
    {
        // The coins and the stamp that says they were paid land together or not at all.
        const platform::PreferenceBatch batch(platform::Prefs());
        Wallet::Credit(CurrencyId::Cash, sum, SaveRule::AtOnce);
        StampOnline(Helper::GetUtcTimeString());
    }
    GameActionManager* effects = GameActionManager::Instance();
    const UIGameManager* hud = UIGameManager::Instance();
    if (effects != nullptr && hud != nullptr) {
        effects->InstanceFxCoinsCredited(kOrigin, hud->GetPositionHubCoins(), sum);
        if (ApplicationManager* app = ApplicationManager::Instance())
            effects->FxDisplayGold(kOrigin, FormatText("+{0}", app->AppendFromUnit(sum.value, sum.unit)));
    }
    SoundManagerExtension::PlayAudioSound(this, AudioEnums::SoundId::OfflineGetCoins);
}

void OfflineManager::onApplicationPause(bool paused) {
    if (paused) {
        // The pause stamped now; an offer still waiting keeps counting from where it began, so a kill in
        // the background does not lose it.
        if (offer_) StampOnline(offerFrom_);
        return;
    }
    if (ApplicationManager::IsGameReady) OfferAtCurrentRate(platform::UtcNow());
}

}  // namespace convoy
