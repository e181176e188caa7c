#include "driver/autoplay/game_observer.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "board/game_manager.h"
#include "economy/earning_manager.h"
#include "economy/helper.h"
#include "economy/player_data.h"
#include "economy/wallet.h"
#include "platform/ui/button.h"
#include "ui/ui_game_manager.h"

namespace convoy::driver::autoplay {

double PlainNumber(double value, int unit) {
    constexpr double kPerUnit = 1000.0;
    return value * std::pow(kPerUnit, unit);
}

GameObserver::GameObserver(const platform::Engine& engine) {
    for (const platform::Button* button : platform::PressableButtons(engine))
        buttons_.push_back(button->name());
}

bool GameObserver::Shows(std::string_view button) const {
    return std::find(buttons_.begin(), buttons_.end(), button) != buttons_.end();
}

std::string GameObserver::CloseButton() const {
    const auto close = std::find_if(buttons_.begin(), buttons_.end(),
                                    [](const std::string& name) { return name.ends_with(".close"); });
    return close != buttons_.end() ? *close : std::string();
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
    situation.closeButton = CloseButton();
    const GameManager* board = GameManager::Instance();
    if (board == nullptr) return situation;
    situation.canDelete = board->CanDelete();
    situation.freeCells = board->FreeCount();
    situation.frontCells = board->Columns();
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
    sample.coins = PlainNumber(Wallet::Coins().value, Wallet::Coins().unit);
    if (const EarningManager* earning = EarningManager::Instance())
        sample.income = PlainNumber(earning->ProfitPerSec(), earning->ProfitUnit());
    sample.playerLevel = PlayerData::Level;
    sample.vehicleLevel = PlayerData::LastLevelUnlocked;
    sample.canAfford = CanAffordBuy();
    return sample;
}

bool GameObserver::CanAffordBuy() const {
    const UIGameManager* hud = UIGameManager::Instance();
    if (hud == nullptr || !Shows(AutoplayPolicy::BuyButton)) return false;
    // The price on the button against the coin balance.
    return Wallet::Covers(CurrencyId::Cash, hud->Price());
}

}  // namespace convoy::driver::autoplay
