/*
 * Ties the HUD's board calls to GameManager, looked up at each call; with no board, no cell counts
 * as free and the reward calls do nothing.
 */
#include "board/game_manager.h"
#include "ui/ui_game_manager.h"

namespace convoy {

HudBoard HudBoard::OfScene() {
    return {
        [] {
            const GameManager* board = GameManager::Instance();
            return board != nullptr && board->IsFreeIndexGrid();
        },
        [](int item_level) {
            if (GameManager* board = GameManager::Instance()) board->SetBoxReward(item_level);
        },
        [] {
            if (GameManager* board = GameManager::Instance()) board->SetRandomTouchBoxReward();
        },
    };
}

}  // namespace convoy
