/*
 * Pays out owed reward boxes from a routine that starts with the component and loops without end.
 * Each pass drops at most one box, so several owed boxes arrive half a second or more apart.
 */
#include "board/owed_reward_boxes.h"

#include "board/game_manager.h"
#include "board/pending_rewards.h"
#include "platform/preference_store.h"
#include "platform/services.h"

namespace convoy {

void OwedRewardBoxes::start() { startRoutine(DropWhenFree()); }

platform::Routine OwedRewardBoxes::DropWhenFree() {
    for (;;) {
        // The wait comes first in the loop, so the continue below can never spin without pausing.
        co_await platform::WaitForSeconds{LookEvery};
        GameManager* board = GameManager::Instance();
        if (PendingRewards::RewardBoxes() == 0 || board == nullptr || !board->IsBoardReady() ||
            !board->IsFreeIndexGrid())
            continue;
        // The box's cell and the smaller debt are written together.
        const platform::PreferenceBatch batch(platform::Prefs());
        PendingRewards::TakeRewardBox();
        board->SetRandomReward();
    }
}

}  // namespace convoy
