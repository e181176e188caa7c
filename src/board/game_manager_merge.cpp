#include "ads/ad_networks_manager_score.h"
#include "board/game_manager.h"
#include "board/pending_rewards.h"
#include "board/unlock_manager.h"
#include "core/durations.h"
#include "core/seam.h"
#include "core/sound_manager_extension.h"
#include "economy/application_manager.h"
#include "economy/game_action_manager.h"
#include "economy/i_player_hud.h"
#include "economy/player_data.h"
#include "platform/preference_store.h"
#include "platform/services.h"

namespace convoy {

void GameManager::Merge(NodeComponent& held, NodeComponent& drop) {
    const int next = drop.GetLevel() + 1;
    const bool discovered = PlayerData::LastLevelUnlocked < next;
    {
        // The store takes the whole merge at the drop, while the animation has only begun: both cells,
        // the experience the star will bring and a discovery's reward. A kill at any frame of the
        // animation finds the new vehicle in place and the rewards pending.
        const platform::PreferenceBatch batch(platform::Prefs());
        SetNodeInGrid(previousIndex_.x, previousIndex_.y, nullptr);
        PlayerData::SaveItemStatic(next, lastIndex_.x, lastIndex_.y);
        PendingRewards::AddMergeExp(drop.GetExp());
        if (discovered) RecordHighItem(next);
    }
    SetFreeIndexGrid(previousIndex_.x, previousIndex_.y);
    isReady_ = false;
    auto heldRef = held.sceneObject().refTo(held);
    auto dropRef = drop.sceneObject().refTo(drop);
    FxMergeTwo(drop, held, GetPositionWithIndex(lastIndex_.x, lastIndex_.y),
               [this, heldRef, dropRef, discovered] {
                   NodeComponent* heldNode = heldRef.get();
                   NodeComponent* dropNode = dropRef.get();
                   if (heldNode != nullptr && dropNode != nullptr)
                       CompleteMerge(*heldNode, *dropNode, discovered);
               });
    SetDisableNodeIconItem(previousIndex_.x, previousIndex_.y);
    // pending(missions): post the merge progress here.
    DisarmDeleteHouse();
}

void GameManager::CompleteMerge(NodeComponent& held, NodeComponent& drop, bool discovered) {
    const int level = drop.GetLevel();
    const int exp = drop.GetExp();
    LiftNode(nullptr);
    held.ReturnToPool();
    held.SetDisable();
    drop.ReturnToPool();
    drop.SetDisable();
    nodeComponentInDrag_ = nullptr;
    transformInDrag_ = nullptr;
    nodeComponentMerge_ = nullptr;
    // The drop cell is about to take the new vehicle; it must not keep pointing at a pooled one.
    itemNode_[lastIndex_.x][lastIndex_.y] = nullptr;

    const int next = level + 1;
    const platform::Vector3 centre = GetPositionWithIndex(lastIndex_.x, lastIndex_.y);
    SetBaseItemGrid(ItemWithLevel(next), lastIndex_.x, lastIndex_.y, [this] { isReady_ = true; });
    SoundManagerExtension::PlayAudioSound(this, AudioEnums::SoundId::MergeCompleted);
    FxStarsExp(centre, ExpDisplay(), [exp] { GainMergeExp(exp); });
    if (discovered) SetUnlockHighItem(next);

    FXSunshine(centre);
    // pending(tutorial): tell the tutorial a merge happened.
    if (GameActionManager* effects = GameActionManager::Instance()) effects->InstanceFxTapFlower(centre);
    if (platform::Dice().range(0.0f, 1.0f) < TalkChanceOnMerge)
        SoundManagerExtension::PlayAudioSound(this, AudioEnums::SoundId::ItemTouchTalk);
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
    if (levels == nullptr) return;
    const platform::PreferenceBatch batch(platform::Prefs());
    levels->SetExp(exp);
    PendingRewards::TakeMergeExp(exp);
}

void GameManager::PayPendingRewards() {
    if (const int exp = PendingRewards::MergeExp(); exp > 0) GainMergeExp(exp);
    if (const int level = PendingRewards::UnlockLevel(); level > 0) {
        if (UnlockManager* unlock = UnlockManager::Instance()) unlock->UnlockItemLevel(level);
    }
}

void GameManager::FxMergeTwo(NodeComponent& dropNode, NodeComponent& heldNode, platform::Vector3 centre,
                             Callback OnCompleted) {
    if (AdNetworksManagerScore* ads = AdNetworksManagerScore::Instance()) ads->ShowInterstitial("");
    platform::TweenRunner& tweens = engine().tweens();
    platform::SceneObject& drop = dropNode.sceneObject();
    platform::SceneObject& held = heldNode.sceneObject();
    tweens.completeTweensOf(drop, true);
    tweens.completeTweensOf(held, true);
    drop.transform().setPosition(centre);
    held.transform().setPosition(centre);
    // The two vehicles step apart and run into each other.
    const platform::Vector3 apart{1.0f, 0.0f, 0.0f};
    tweens.move(drop, centre - apart, Durations::DurationMovingMerge).onComplete([&tweens, &drop, centre] {
        tweens.move(drop, centre, Durations::DurationMovingMerge);
    });
    tweens.move(held, centre + apart, Durations::DurationMovingMerge)
        .onComplete([&tweens, &held, centre, done = std::move(OnCompleted)]() mutable {
            tweens.move(held, centre, Durations::DurationMovingMerge).onComplete(std::move(done));
        });
}

}  // namespace convoy
