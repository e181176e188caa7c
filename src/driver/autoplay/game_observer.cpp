/*
 * Takes one look at the running game and turns it into the plain records the autoplay code works
 * on: a Situation for choosing a move and a ProgressSample for the report. The constructor copies
 * the names of the pressable buttons and the state of the simulated ad, and the later button
 * checks search that copy. Balances, levels and the board are read at the time of the call, so an
 * observer kept across frames would mix old buttons with new balances. Each manager pointer is
 * tested for null before use, so a look taken while one is absent still gives an answer.
 */
#include "driver/autoplay/game_observer.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "ads/ad_networks_manager.h"
#include "board/game_manager.h"
#include "driver/autoplay/shop_offers.h"
#include "economy/earning_manager.h"
#include "economy/helper.h"
#include "economy/player_data.h"
#include "economy/wallet.h"
#include "features/mission_manager.h"
#include "features/speed_up_manager.h"
#include "features/ui_mission_manager.h"
#include "platform/ads_sim/simulated_ad_screen.h"
#include "platform/ui/button.h"
#include "ui/tutorial_manager.h"
#include "ui/ui_game_manager.h"

namespace convoy::driver::autoplay {
namespace {

constexpr std::string_view kMissionsButton = "hud.missions";

}  // namespace

double PlainNumber(double value, int unit) {
    constexpr double kPerUnit = 1000.0;
    // Each unit is a factor of a thousand: 2.5 with unit 2 becomes 2.5 × 1000² = 2,500,000, and
    // unit 0 leaves the value unchanged.
    return value * std::pow(kPerUnit, unit);
}

GameObserver::GameObserver(const platform::Engine& engine) {
    for (const platform::Button* button : platform::PressableButtons(engine))
        buttons_.push_back(button->name());
    if (const auto* ad = engine.findObjectOfType<platform::SimulatedAdScreen>()) {
        adShowing_ = true;
        // An ad at zero seconds still shows but no longer runs; CloseButton needs the two flags
        // apart to tell when the ad may be closed.
        adRunning_ = ad->remainingSeconds() > 0.0;
    }
}

bool GameObserver::Shows(std::string_view button) const {
    return std::find(buttons_.begin(), buttons_.end(), button) != buttons_.end();
}

std::string GameObserver::CloseButton() const {
    // A full-screen ad covers every panel; its close button counts once the ad has run out.
    if (adShowing_) return adRunning_ || !Shows(AdCloseButton) ? std::string() : std::string(AdCloseButton);
    // With several closable panels on screen, the first one in the engine's button order is
    // answered first.
    const auto close = std::find_if(buttons_.begin(), buttons_.end(),
                                    [](const std::string& name) { return name.ends_with(".close"); });
    return close != buttons_.end() ? *close : std::string();
}

std::string GameObserver::ClaimButton(const std::string& closeButton) const {
    const UIMissionManager* panel = UIMissionManager::Instance();
    if (panel != nullptr && panel->IsOpen()) {
        for (const MissionItems* row : panel->ShownRows()) {
            // Row 3 looks for "missions.claim.3". The row must be completed and its button
            // pressable, so an already claimed or covered row is passed over.
            std::string claim = "missions.claim." + std::to_string(row->Index());
            if (row->IsCompletedMission() && Shows(claim)) return claim;
        }
        // An open panel with nothing to claim ends the search here; falling through could name the
        // HUD button that opens the panel again.
        return {};
    }
    const MissionManager* missions = MissionManager::Instance();
    const bool waiting = missions != nullptr && missions->IsHaveMissionCompleted();
    // A non-empty closeButton means something still waits to be closed, so the missions button is
    // held back until that is gone.
    return waiting && closeButton.empty() && Shows(kMissionsButton) ? std::string(kMissionsButton)
                                                                    : std::string();
}

bool GameObserver::BoardAcceptsTouch() const {
    const GameManager* board = GameManager::Instance();
    return board != nullptr && board->IsBoardReady() && !board->IsHolding();
}

Situation GameObserver::Look(double seconds) const {
    Situation situation;
    situation.seconds = seconds;
    situation.highestLevel = PlayerData::LastLevelUnlocked;
    situation.canBuy = CanAffordBuy();
    // Filled before claimButton further down, which takes this value as its sign that something is
    // open.
    situation.closeButton = CloseButton();
    situation.adShowing = adShowing_;
    IAdnetworksManager* ads = AdNetworksManager::Current();
    situation.videoReady = ads != nullptr && ads->IsRewardedVideoReady("");
    situation.offlineOpen = Shows(AutoplayPolicy::OfflineCollect);
    situation.speedUpPanelOpen = Shows(AutoplayPolicy::SpeedUpClose);
    situation.speedUpOnHud = Shows(AutoplayPolicy::SpeedUpButton);
    if (const SpeedUpManager* speedUp = SpeedUpManager::Instance())
        situation.speedUpSeconds = speedUp->SecondsLeft();
    if (const UIGameManager* hud = UIGameManager::Instance()) situation.hudBuyLevel = hud->LevelBuying();
    situation.claimButton = ClaimButton(situation.closeButton);
    if (const TutorialManager* tutorial = TutorialManager::Instance()) {
        situation.inFirstLesson = tutorial->Lesson() == TutorialEnums::TutorialId::HowToPlayGame;
        situation.tutorialTarget = tutorial->Target();
    }
    const GameManager* board = GameManager::Instance();
    // Without a board the fields below keep their defaults, while everything filled above still
    // reaches the caller.
    if (board == nullptr) return situation;
    situation.canDelete = board->CanDelete();
    situation.freeCells = board->FreeCount();
    situation.frontCells = board->Columns();
    situation.nodes = BoardNodes();
    // The offers are worked out from the nodes just collected, so both describe the same board.
    situation.offers = AffordableShopOffers(situation.nodes);
    return situation;
}

std::vector<ParkedNode> GameObserver::BoardNodes() const {
    std::vector<ParkedNode> nodes;
    const GameManager* board = GameManager::Instance();
    if (board == nullptr) return nodes;
    for (int column = 0; column < board->Columns(); ++column) {
        for (int row = 0; row < board->Rows(); ++row) {
            const NodeComponent* node = board->GetNodeInGrid(column, row);
            // The last member marks a vehicle still in its box; the shop offers leave those out
            // when counting miners.
            if (node != nullptr) nodes.push_back({{column, row}, node->GetLevel(), !node->IsUnbox()});
        }
    }
    return nodes;
}

ProgressSample GameObserver::Sample(double seconds) const {
    ProgressSample sample;
    sample.seconds = seconds;
    sample.coins = PlainNumber(Wallet::Coins().value, Wallet::Coins().unit);
    if (const EarningManager* earning = EarningManager::Instance())
        sample.income = PlainNumber(earning->ProfitPerSec(), earning->ProfitUnit());
    sample.playerLevel = PlayerData::Level;
    sample.vehicleLevel = PlayerData::LastLevelUnlocked;
    // Anything the shop or the buy button sells counts: the player has something to spend on.
    sample.canAfford = CanAffordBuy() || !AffordableShopOffers(BoardNodes()).empty();
    return sample;
}

bool GameObserver::CanAffordBuy() const {
    const UIGameManager* hud = UIGameManager::Instance();
    // A buy button that is not pressable counts as unaffordable, whatever the balance.
    if (hud == nullptr || !Shows(AutoplayPolicy::BuyButton)) return false;
    // The price on the button against the coin balance.
    return Wallet::Covers(CurrencyId::Cash, hud->Price());
}

}  // namespace convoy::driver::autoplay
