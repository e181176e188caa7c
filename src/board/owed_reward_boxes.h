#pragma once

#include "platform/component.h"
#include "platform/routine.h"

namespace convoy {

// Drops the reward boxes that found the board full, one as soon as a cell is free, for as long as the
// board runs. The count lives in the store (PendingRewards), so boxes owed when the game was killed drop
// after the next start.
class OwedRewardBoxes final : public platform::ComponentOf<OwedRewardBoxes> {
  public:
    // How often a free cell is looked for while boxes are owed.
    static constexpr double LookEvery = 0.5;

  protected:
    void start() override;

  private:
    platform::Routine DropWhenFree();
};

}  // namespace convoy
