#pragma once

#include <string_view>

namespace convoy {

// What the board has earned but not yet paid, kept in the store beside the change that earned it, so a
// game killed while a reward is still on its way pays it at the next start. Kept until paid: the new
// vehicle's discovery reward (its panel opens again), and the experience of stars still flying.
class PendingRewards {
  public:
    PendingRewards() = delete;

    static constexpr std::string_view KeyUnlockLevel = "PendingUnlockLevel";
    static constexpr std::string_view KeyMergeExp = "PendingMergeExp";

    // The level whose discovery reward waits, 0 for none.
    static int UnlockLevel();
    static void SetUnlockLevel(int level);
    static void ClearUnlock();

    static int MergeExp();
    static void AddMergeExp(int exp);
    // Takes away what a landed star paid.
    static void TakeMergeExp(int exp);
};

}  // namespace convoy
