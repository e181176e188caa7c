#include "driver/autoplay/game_observer.h"

#include <cmath>
#include <string_view>

#include "board/game_manager.h"
#include "core/application_manager.h"
#include "economy/player_data.h"
#include "platform/ui/button.h"

namespace convoy::driver::autoplay {
namespace {

// The first lesson: until it is done the delete house keeps every vehicle.
constexpr int kHowToPlayGameTutorial = 1;

// Every panel closes through a button named "<panel>.close".
std::string CloseButton(const platform::Engine& engine) {
    const auto* application = engine.findObjectOfType<ApplicationManager>();
    if (application == nullptr || application->OpenDialog() == nullptr) return {};
    for (const platform::Button* button : platform::PressableButtons(engine)) {
        if (std::string_view(button->name()).ends_with(".close")) return button->name();
    }
    return {};
}

}  // namespace

double CoinBalance() {
    constexpr double kPerUnit = 1000.0;
    return PlayerData::Coins * std::pow(kPerUnit, PlayerData::CoinUnit);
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
    situation.canDelete = PlayerData::IsTutorialCompleted(kHowToPlayGameTutorial);
    situation.closeButton = CloseButton(engine_);
    const GameManager* board = GameManager::Instance();
    if (board == nullptr) return situation;
    situation.freeCells = board->FreeCount();
    for (int column = 0; column < board->Columns(); ++column) {
        for (int row = 0; row < board->Rows(); ++row) {
            const NodeComponent* node = board->GetNodeInGrid(column, row);
            if (node != nullptr)
                situation.nodes.push_back({{column, row}, node->GetLevel(), !node->IsUnbox()});
        }
    }
    return situation;
}

ProgressSample GameObserver::Sample(double seconds) const {
    ProgressSample sample;
    sample.seconds = seconds;
    sample.coins = CoinBalance();
    sample.playerLevel = PlayerData::Level;
    sample.vehicleLevel = PlayerData::LastLevelUnlocked;
    sample.canAfford = CanAffordBuy();
    return sample;
}

bool GameObserver::CanAffordBuy() const {
    return platform::FindPressableButton(engine_, AutoplayPolicy::BuyButton) != nullptr;
}

}  // namespace convoy::driver::autoplay
