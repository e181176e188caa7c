/*
 * Switches the board's touch input through the board seam, so panels need not know the board
 * itself.
 */
#include "economy/board_touch.h"

#include "core/seam.h"
#include "economy/i_board.h"

namespace convoy {

void SetBoardTouchReady(bool ready) {
    IBoard* board = Seam<IBoard>::Instance();
    if (board == nullptr) return;
    if (ready) {
        board->EnableTouch();
    } else {
        board->DisableTouch();
    }
}

}  // namespace convoy
