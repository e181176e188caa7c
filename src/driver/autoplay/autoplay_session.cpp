#include "driver/autoplay/autoplay_session.h"

#include <algorithm>
#include <cmath>

#include "board/game_manager.h"
#include "core/game_config.h"
#include "driver/autoplay/game_observer.h"
#include "driver/headless_driver.h"
#include "economy/player_data.h"
#include "features/offline_manager.h"
#include "features/shop_manager.h"
#include "features/speed_up_manager.h"
#include "platform/ui/button.h"
#include "platform/ui/touch_router.h"
#include "ui/ui_consent_dialog.h"

namespace convoy::driver::autoplay {
namespace {

constexpr double kDay = 24.0 * 3600.0;
constexpr const char* kShopButton = "hud.shop";
constexpr const char* kEquipmentButton = "hud.equipment";

}  // namespace

std::vector<PlayWindow> MixedDay() {
    constexpr double kHour = 3600.0;
    constexpr double kMinute = 60.0;
    return {{0.0, 30 * kMinute},
            {4.5 * kHour, 15 * kMinute},
            {10 * kHour, 30 * kMinute},
            {13 * kHour, 45 * kMinute}};
}

AutoplaySession::AutoplaySession(platform::PreferenceStore& store, platform::UtcTime startUtc,
                                 AutoplayOptions options)
    : options_(std::move(options)),
      store_(store),
      clock_(startUtc),
      policy_(options_.policy),
      recorder_(options_.recorder) {}

bool AutoplaySession::Run() {
    host_ = std::make_unique<GameHost>(store_, clock_, options_.seed, journal_);
    host_->start();
    for (int frame = 0; frame < options_.startFrameLimit && !host_->isReady(); ++frame)
        Frame(HeadlessDriver::FrameSeconds);
    if (!host_->isReady()) return false;
    // Headless runs never show the first-run privacy question; the bot answers it as most players do, so
    // the ad layer starts and videos can be watched.
    if (UIConsentDialog* consent = UIConsentDialog::InstanceAwake()) {
        consent->Answer(true, true);
        consent->Answer(false, true);
    }

    // The bot never touches the battery setting, so the rate read now holds for the whole run.
    frameSeconds_ = 1.0 / host_->engine()->time().targetFrameRate();
    const double end = options_.hours * 3600.0;
    if (options_.day.empty()) {
        PlayFor(end);
        CloseDay();
    } else {
        for (int day = 0; day * kDay < end; ++day) {
            for (const PlayWindow& window : options_.day) {
                const double start = day * kDay + window.start;
                if (start >= end) break;
                const double now = playedFrames_ * frameSeconds_ + awaySeconds_;
                if (start > now) Away(start - now);
                PlayFor(std::min(window.seconds, end - start));
            }
            CloseDay();
        }
    }
    Look();
    recorder_.Finish();
    host_->quit();
    host_.reset();
    return true;
}

void AutoplaySession::PlayFor(double seconds) {
    const long frames = std::lround(seconds / frameSeconds_);
    const long lookEvery = std::max(1L, std::lround(options_.lookEvery / frameSeconds_));
    // Counted in frames, so that a day of play does not drift on summed fractions.
    for (long frame = 0; frame < frames; ++frame) {
        if (frame % lookEvery == 0) Look();
        Frame(frameSeconds_);
        ++playedFrames_;
    }
}

void AutoplaySession::Away(double seconds) {
    // A gesture never spans the pause: the finger has left the screen.
    touches_.clear();
    host_->pause();
    clock_.advance(seconds);
    awaySeconds_ += seconds;
    host_->resume();
}

void AutoplaySession::CloseDay() {
    today_.day = static_cast<int>(days_.size()) + 1;
    const ProgressSample sample = GameObserver(*host_->engine()).Sample(0.0);
    today_.playerLevel = sample.playerLevel;
    today_.vehicleLevel = sample.vehicleLevel;
    today_.coins = sample.coins;
    today_.income = sample.income;
    const double played = playedFrames_ * frameSeconds_;
    double before = 0.0;
    for (const DayTally& day : days_) before += day.activeSeconds;
    today_.activeSeconds = played - before;
    days_.push_back(today_);
    today_ = {};
}

void AutoplaySession::Frame(double seconds) {
    if (!touches_.empty()) {
        if (GameManager* board = GameManager::Instance())
            board->OnWorldTouch(touches_.front().phase, touches_.front().point);
        touches_.pop_front();
    }
    clock_.advance(seconds);
    host_->step(seconds);
    ++frames_;
    // Nobody reads the messages and sounds of an autoplay run; dropping them keeps a long run small.
    journal_.TakeMessages();
    speakers_.clearPlayed();
}

void AutoplaySession::Look() {
    const double played = playedFrames_ * frameSeconds_;
    const GameObserver observer(*host_->engine());
    waves_.Watch();
    ProgressSample sample = observer.Sample(played);
    sample.wavesCleared = waves_.Cleared();
    sample.wavesLost = waves_.Lost();
    recorder_.Record(sample);
    Tally();
    // A gesture under way or a board still busy with the last move: look again later.
    if (!touches_.empty()) return;
    Situation situation = observer.Look(played);
    situation.wavesLost = waves_.Lost();
    // Dialogs and ads are answered whatever the board is doing.
    const bool answering = situation.adShowing || situation.offlineOpen || situation.speedUpPanelOpen;
    if (!answering && !observer.BoardAcceptsTouch()) return;
    Act(policy_.Choose(situation));
}

void AutoplaySession::Tally() {
    if (const SpeedUpManager* speedUp = SpeedUpManager::Instance()) {
        const int left = speedUp->SecondsLeft();
        today_.speedUpSeconds += std::max(0, left - lastSpeedUp_);
        lastSpeedUp_ = left;
    }
    const OfflineManager* offline = OfflineManager::Instance();
    if (offline == nullptr) return;
    if (offline->Offer()) {
        offlineOffered_ = PlainNumber(offline->Offer()->sum.value, offline->Offer()->sum.unit);
        return;
    }
    if (!offlineOffered_) return;
    // The dialog is gone: it paid the sum, or seven times the sum after a video.
    const bool byVideo = offline->IsWatchAdsCompleted();
    today_.offlineCollected += 1;
    today_.offlineByVideo += byVideo ? 1 : 0;
    today_.offlineCoins += *offlineOffered_ * (byVideo ? GameConfig::RevenueCanGetFromAds : 1);
    offlineOffered_.reset();
}

bool AutoplaySession::Press(std::string_view name) {
    platform::Button* button = platform::FindPressableButton(*host_->engine(), name);
    if (button == nullptr) return false;
    // A press is a finger coming down on the screen, then lifting on the button.
    platform::NotifyAnyTap(*host_->engine());
    button->click();
    return true;
}

void AutoplaySession::ShopAt(int level, std::string_view button) {
    if (!Press(kShopButton)) return;
    const ShopManager* shop = ShopManager::Instance();
    for (int page = 0; shop != nullptr && shop->ItemView() != nullptr && page < UIItemView::total_items;
         ++page) {
        const int shown = shop->ItemView()->Level();
        if (shown == level || !Press(shown < level ? "shop.next" : "shop.prev")) break;
    }
    if (Press(button)) {
        if (button == "shop.buy") ++today_.shopBuys;
        if (button == "shop.upgrade_profit") ++today_.upgrades;
    }
    Press("shop.close");
}

void AutoplaySession::Act(const Move& move) {
    switch (move.kind) {
        case MoveKind::Press:
            if (Press(move.button) && move.button == AutoplayPolicy::BuyButton) ++today_.shopBuys;
            return;
        case MoveKind::ShopBuy:
            ShopAt(move.level, "shop.buy");
            return;
        case MoveKind::ShopUpgrade:
            ShopAt(move.level, "shop.upgrade_profit");
            return;
        case MoveKind::Equip:
            if (!Press(kEquipmentButton)) return;
            if (Press(move.button)) ++today_.equipment;
            Press("equipment.close");
            return;
        default:
            break;
    }
    if (const GameManager* board = GameManager::Instance()) touches_ = GestureFor(move, *board);
}

}  // namespace convoy::driver::autoplay
