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
    platform::Prefs().setInt(KeyMergeExp, platform::SaturatingAdd(MergeExp(), std::max(exp, 0)));
}

namespace {

// Keeps what is left under `key`, or drops the key when nothing is.
void StoreLeft(std::string_view key, int left) {
    if (left <= 0) {
        platform::Prefs().deleteKey(key);
    } else {
        platform::Prefs().setInt(key, left);
    }
}

}  // namespace

void PendingRewards::TakeMergeExp(int exp) { StoreLeft(KeyMergeExp, MergeExp() - std::max(exp, 0)); }

int PendingRewards::RewardBoxes() { return std::max(platform::Prefs().getInt(KeyRewardBoxes), 0); }

void PendingRewards::AddRewardBox() {
    platform::Prefs().setInt(KeyRewardBoxes, platform::SaturatingAdd(RewardBoxes(), 1));
}

void PendingRewards::TakeRewardBox() { StoreLeft(KeyRewardBoxes, RewardBoxes() - 1); }

}  // namespace convoy
