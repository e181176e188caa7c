#pragma once

namespace convoy {

// Board input off while a panel is open (a held vehicle goes back to its cell) and on again when it
// closes; nothing without a board.
void SetBoardTouchReady(bool ready);

}  // namespace convoy
