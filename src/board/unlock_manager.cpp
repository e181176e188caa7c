/*
 * Opens the new-vehicle panel for a level and pays that level's discovery reward. UnlockItemLevel
 * gathers picture, bars and texts from the game tables, hands them to the panel and calls
 * EnableHud, which arms rewardPending_. The close button and a watched video both end in
 * OnGetReward, where the first to arrive disarms the flag and the other pays nothing. level_
 * decides the amount, so it must stay that of the open panel until the reward is paid.
 */
#include "board/unlock_manager.h"

#include <string>

#include "ads/rewarded_offer.h"
#include "board/game_manager.h"
#include "board/pending_rewards.h"
#include "board/ui_unlock_manager.h"
#include "core/application_language.h"
#include "economy/amount.h"
#include "economy/application_manager.h"
#include "economy/board_touch.h"
#include "economy/game_action_manager.h"
#include "economy/game_data.h"
#include "economy/mission_manager_extension.h"
#include "economy/wallet.h"
#include "platform/log.h"
#include "platform/preference_store.h"
#include "platform/services.h"

namespace convoy {

void UnlockManager::UnlockItemLevel(int item_level) {
    const GameData* data = GameData::Instance();
    UIUnlockManager* panel = uiUnlockManager_.get();
    // Leaves before anything changes, so no reward is armed and the unlock noted in the store
    // stays there.
    if (data == nullptr || panel == nullptr) {
        platform::LogWarning("new vehicle level " + std::to_string(item_level) +
                             " with no panel or tables to show it");
        return;
    }
    level_ = item_level;
    const std::string* icon = data->ItemNodeIdleImage.GetIcon(item_level);
    const ItemShopDetail::ItemShopProperty* bars = data->ItemShopDetail.GetItem(item_level);
    // Used when the level has no table entry, so the panel still opens and its reward can be
    // taken. It must live until Init returns, because shown may refer to it.
    const ItemShopDetail::ItemShopProperty noBars{};
    const ItemNodeData* record = data->ItemDataGroup.GetDataItemWithLevel(item_level);
    const ItemNodeData noRecord{};
    const ItemShopDetail::ItemShopProperty& shown = bars != nullptr ? *bars : noBars;
    panel->Init(icon != nullptr ? *icon : std::string(), shown.Speed, shown.Earning, shown.Damage,
                ApplicationLanguage::GetItemName(item_level), record != nullptr ? *record : noRecord);
    if (ApplicationManager* app = ApplicationManager::Instance()) {
        panel->SetRewardText(app->AppendFromUnit(data->ShareData.GetRewardValue(item_level),
                                                 data->ShareData.GetRewardUnit(item_level)));
    }
    MissionManagerExtension::PostMissionEvent(this, MissionId::ReachItems, item_level);
    EnableHud();
}

void UnlockManager::EnableHud() {
    if (ApplicationManager* app = ApplicationManager::Instance()) app->SetDialog(this);
    if (UIUnlockManager* panel = uiUnlockManager_.get()) panel->EnableHud();
    SetBoardTouchReady(false);
    // The new number makes a video answer still on its way from an earlier opening stale.
    ++opening_;
    rewardPending_ = true;
}

// Closing neither pays nor disarms the reward: Close relies on that when it calls OnGetReward
// afterwards.
void UnlockManager::DisableHud() {
    if (ApplicationManager* app = ApplicationManager::Instance()) app->UnSetDialog(this);
    if (UIUnlockManager* panel = uiUnlockManager_.get()) panel->Disable();
    SetBoardTouchReady(true);
}

void UnlockManager::DoubleReward() {
    // The answer may come late; it pays only the opening that asked for it.
    OfferRewardedVideo([self = sceneObject().refTo(*this), asked = opening_](bool watched) {
        // The manager may be gone by now, so self is tested before it is used. An answer asked for
        // at opening 3 that arrives during opening 4 pays nothing.
        if (watched && self && self->opening_ == asked) self->OnGetReward(2);
    });
}

void UnlockManager::OnGetReward(int time) {
    if (!rewardPending_) return;
    // Disarmed before paying, so a further call for the same opening returns above.
    rewardPending_ = false;
    const GameData* data = GameData::Instance();
    // The factor applies to the value before compacting: 600 with time 2 becomes 1200 of the same
    // unit, which Compact then brings into its short form.
    const Amount reward =
        data != nullptr
            ? Compact({data->ShareData.GetRewardValue(level_) * time, data->ShareData.GetRewardUnit(level_)})
            : Amount{};
    DisableHud();
    {
        // Paid at once, in the one batch that also forgets the pending reward: coins still flying when
        // the game is killed would be lost, with the panel never offered again.
        const platform::PreferenceBatch batch(platform::Prefs());
        Wallet::Credit(CurrencyId::Cash, reward, SaveRule::AtOnce);
        PendingRewards::ClearUnlock();
    }
    GameActionManager* effects = GameActionManager::Instance();
    ApplicationManager* app = ApplicationManager::Instance();
    // Only a display: the cash is already credited, so nothing is lost when the effects or the
    // application manager are absent.
    if (effects != nullptr && app != nullptr)
        effects->FxDisplayGold({}, "+" + app->AppendFromUnit(reward.value, reward.unit));
}

}  // namespace convoy
