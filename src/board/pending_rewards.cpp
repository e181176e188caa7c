/*
 * Keeps unpaid experience and the waiting unlock level as integers in the preference store, with
 * no copy held in memory. Reads turn negative values into 0.
 */
#include "board/pending_rewards.h"

#include <algorithm>

#include "platform/preference_store.h"
#include "platform/saturating.h"
#include "platform/services.h"

namespace convoy {

int PendingRewards::UnlockLevel() { return std::max(platform::Prefs().getInt(KeyUnlockLevel), 0); }

void PendingRewards::SetUnlockLevel(int level) { platform::Prefs().setInt(KeyUnlockLevel, level); }

void PendingRewards::ClearUnlock() { platform::Prefs().deleteKey(KeyUnlockLevel); }

int PendingRewards::MergeExp() { return std::max(platform::Prefs().getInt(KeyMergeExp), 0); }

void PendingRewards::AddMergeExp(int exp) {
    // A negative amount counts as 0, so adding never shrinks the debt, and the sum saturates
    // instead of wrapping.
    platform::Prefs().setInt(KeyMergeExp, platform::SaturatingAdd(MergeExp(), std::max(exp, 0)));
}

void PendingRewards::TakeMergeExp(int exp) {
    // With 30 waiting, taking 12 leaves 18; taking 50 leaves 0 and removes the key.
    const int left = std::max(MergeExp() - std::max(exp, 0), 0);
    if (left == 0) {
        platform::Prefs().deleteKey(KeyMergeExp);
    } else {
        platform::Prefs().setInt(KeyMergeExp, left);
    }
}

}  // namespace convoy
