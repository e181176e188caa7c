/*
 * Passes the touch switch on to the board, and does nothing while no GameManager instance exists.
 */
#include "board/board_touch.h"

#include "board/game_manager.h"

namespace convoy {

void SetBoardTouchReady(bool ready) {
    GameManager* board = GameManager::Instance();
    if (board == nullptr) return;
    if (ready) {
        board->EnableTouch();
    } else {
        board->DisableTouch();
    }
}

}  // namespace convoy
