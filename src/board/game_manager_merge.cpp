/*
 * Carries out a merge in two stages. Merge writes the result to the store first and starts the
 * animation, and CompleteMerge swaps the two old vehicles for the new one when it ends. Experience
 * and discoveries are noted as pending at the drop; GainMergeExp settles the experience when the
 * stars arrive, and PayPendingRewards handles what is still pending.
 */
#include "board/game_manager.h"
#include "board/pending_rewards.h"
#include "board/unlock_manager.h"
#include "core/seam.h"
#include "core/sound_manager_extension.h"
#include "economy/application_manager.h"
#include "economy/game_action_manager.h"
#include "economy/i_player_hud.h"
#include "economy/player_data.h"
#include "economy/tutorial_manager_extension.h"
#include "platform/preference_store.h"
#include "platform/services.h"

namespace convoy {

void GameManager::Merge(NodeComponent& held, NodeComponent& drop, CellIndex from, CellIndex to,
                        Callback settled) {
    const int next = drop.GetLevel() + 1;
    // Must be read before RecordHighItem raises LastLevelUnlocked. With 4 unlocked, two level 4
    // vehicles give next 5 and a discovery; with 5 unlocked they do not.
    const bool discovered = PlayerData::LastLevelUnlocked < next;
    {
        // The store takes the whole merge at the drop, while the animation has only begun: both cells,
        // the experience the star will bring and a discovery's reward. A kill at any frame of the
        // animation finds the new vehicle in place and the rewards pending.
        const platform::PreferenceBatch batch(platform::Prefs());
        SetNodeInGrid(from.x, from.y, nullptr);
        // Only the store changes here. The grid keeps the old vehicle in this cell until the
        // animation is over.
        PlayerData::SaveItemStatic(next, to.x, to.y);
        PendingRewards::AddMergeExp(drop.GetExp());
        if (discovered) RecordHighItem(next);
    }
    SetFreeIndexGrid(from.x, from.y);
    // Both nodes are checked again when the animation ends, and if either is gone the second stage
    // does not run.
    auto heldRef = held.sceneObject().refTo(held);
    auto dropRef = drop.sceneObject().refTo(drop);
    FxMergeTwo(drop, held, GetPositionWithIndex(to.x, to.y),
               [this, heldRef, dropRef, to, discovered, done = std::move(settled)]() mutable {
                   NodeComponent* heldNode = heldRef.get();
                   NodeComponent* dropNode = dropRef.get();
                   if (heldNode != nullptr && dropNode != nullptr)
                       CompleteMerge(*heldNode, *dropNode, to, discovered, std::move(done));
               });
}

void GameManager::CompleteMerge(NodeComponent& held, NodeComponent& drop, CellIndex to, bool discovered,
                                Callback settled) {
    // Level and experience are read before the nodes go back to the pool, where the next request
    // may reuse them.
    const int level = drop.GetLevel();
    const int exp = drop.GetExp();
    looks_.Lift(nullptr);
    held.ReturnToPool();
    held.SetDisable();
    drop.ReturnToPool();
    drop.SetDisable();
    // The drop cell is about to take the new vehicle; it must not keep pointing at a pooled one.
    grid_.Put(to, nullptr);

    const int next = level + 1;
    const platform::Vector3 centre = GetPositionWithIndex(to.x, to.y);
    // The cell was emptied through grid_.Put, as SetNodeInGrid would have saved -1 over the level
    // stored at the drop. It also has to be empty for SetBaseItemGrid to free it if no vehicle can
    // be made.
    SetBaseItemGrid(ItemWithLevel(next), to.x, to.y, std::move(settled));
    SoundManagerExtension::PlayAudioSound(this, AudioEnums::SoundId::MergeCompleted);
    FxStarsExp(centre, BoardEffects::ExpDisplay(), [exp] { GainMergeExp(exp); });
    if (discovered) SetUnlockHighItem(next);

    FXSunshine(centre);
    TutorialManagerExtension::PostCompletedTutorial(TutorialEnums::TutorialId::HowToPlayGame);
    if (GameActionManager* effects = GameActionManager::Instance()) effects->InstanceFxTapFlower(centre);
    if (platform::Dice().range(0.0f, 1.0f) < TalkChanceOnMerge)
        SoundManagerExtension::PlayAudioSound(this, AudioEnums::SoundId::ItemTouchTalk);
    // The merge turned two occupied cells into one, so the HUD looks at its reward condition
    // again.
    RecheckFreeBox();
}

void GameManager::RecheckFreeBox() {
    if (IPlayerHud* hud = Seam<IPlayerHud>::Instance()) hud->RefreshRandomRewardCondition();
}

void GameManager::RecordHighItem(int level) {
    PlayerData::LastLevelUnlocked = level;
    PlayerData::SaveUnlockItemLevel();
    PendingRewards::SetUnlockLevel(level);
}

void GameManager::SetUnlockHighItem(int level) {
    if (UnlockManager* unlock = UnlockManager::Instance()) unlock->UnlockItemLevel(level);
    if (ApplicationManager* application = ApplicationManager::Instance()) application->CheckUnlockLevelRate();
}

void GameManager::GainMergeExp(int exp) {
    GameActionManager* levels = GameActionManager::Instance();
    // Leaves the pending amount untouched, so the experience is still owed.
    if (levels == nullptr) return;
    // Groups the gain and the removal of the pending amount, so they reach the store together and
    // the same experience is not paid twice.
    const platform::PreferenceBatch batch(platform::Prefs());
    levels->SetExp(exp);
    PendingRewards::TakeMergeExp(exp);
}

// Pays the accumulated experience in one sum. Amounts and levels of 0 mean nothing is owed and are
// skipped.
void GameManager::PayPendingRewards() {
    if (const int exp = PendingRewards::MergeExp(); exp > 0) GainMergeExp(exp);
    if (const int level = PendingRewards::UnlockLevel(); level > 0) {
        if (UnlockManager* unlock = UnlockManager::Instance()) unlock->UnlockItemLevel(level);
    }
}

}  // namespace convoy
