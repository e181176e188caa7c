#pragma once

#include "platform/component.h"

namespace convoy {

// The board controller. For now it only marks the game ready when it starts; building the board from
// the level table and the saved cells, the offline earnings and the first tutorial join it with the board.
class GameManager : public platform::ComponentOf<GameManager> {
  protected:
    void start() override;
};

}  // namespace convoy
