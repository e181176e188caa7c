/*
 * Runs a vehicle as a gun in row 0 and as a coin miner in the other rows. SetIndex picks the role,
 * while SetEnable and SetDisable start and stop the idle routine. Both the role and the
 * registration feed RefreshMining, which keeps the vehicle's share of the profit per second in
 * step. The weapon is found on waking and may be missing, so each use of it is guarded.
 */
#include "board/base_plane_component.h"

#include "board/game_manager.h"
#include "board/vehicle_earnings.h"
#include "combat/game_idle_action.h"
#include "combat/weapon_behaviour.h"
#include "core/sound_manager_extension.h"
#include "core/tag_enums.h"
#include "economy/earning_manager.h"
#include "economy/game_action_manager.h"
#include "economy/game_data.h"
#include "economy/mission_manager_extension.h"
#include "economy/wallet.h"
#include "platform/services.h"

namespace convoy {
namespace {

// How often a tapped vehicle says something.
constexpr float kTalkChanceOnTap = 0.25f;

}  // namespace

void BasePlaneComponent::awake() {
    NodeComponent::awake();
    weaponBehaviour_ = getComponentInChildren<WeaponBehaviour>(true);
}

NodeComponent* BasePlaneComponent::Init(const ItemNodeData* item_node_data) {
    NodeComponent::Init(item_node_data);
    const GameData* data = GameData::InstanceAwake();
    const std::string* icon = data != nullptr ? data->ItemNodeIdleImage.GetIcon(GetLevel()) : nullptr;
    picture_ = icon != nullptr ? *icon : std::string();
    if (weaponBehaviour_ != nullptr && data != nullptr) {
        weaponBehaviour_->Init(data->WeaponData.GetWeapon(GetLevel()),
                               TagEnums::GetKey(TagEnums::TagId::Enemy));
    }
    SetStatePause(true, false);
    if (weaponBehaviour_ != nullptr) weaponBehaviour_->OnShooter = [this] { PlayTapEffect(); };
    // Comes after the weapon's Init, so that the weapon just set up also gets the current upgrade
    // count.
    RefreshLevel();
    return this;
}

void BasePlaneComponent::RefreshLevel() {
    NodeComponent::RefreshLevel();
    if (weaponBehaviour_ != nullptr) weaponBehaviour_->RefreshLevelUpdated(levelUpgrade_);
}

void BasePlaneComponent::PlayTapEffect() {
    if (GameManager* board = GameManager::Instance()) board->FxTapNode(sceneObject(), nullptr);
}

void BasePlaneComponent::TouchHit() {
    if (itemNodeData_ == nullptr) return;
    const Amount reward = TapReward(*itemNodeData_, levelUpgrade_);
    const platform::Vector3 position = GetPosition();
    if (GameManager* board = GameManager::Instance()) board->FxEarnCoin(reward, position);
    PlayTapEffect();
    if (GameActionManager* effects = GameActionManager::Instance()) effects->InstanceFxTapCoins(position);
    SoundManagerExtension::PlayAudioSound(this, AudioEnums::SoundId::TapOnItem);
    MissionManagerExtension::PostMissionEvent(this, MissionId::TapOnItem);
    if (platform::Dice().range(0.0f, 1.0f) < kTalkChanceOnTap)
        SoundManagerExtension::PlayAudioSound(this, AudioEnums::SoundId::ItemTouchTalk);
}

void BasePlaneComponent::EarnCoins() {
    if (!isIdleMinerGold_ || itemNodeData_ == nullptr) return;
    Amount coins = CycleProfit(*itemNodeData_, levelUpgrade_);
    if (const EarningManager* earnings = EarningManager::Instance()) earnings->GetRealEarning(coins);
    // The minimum is applied after the boosts, so the wallet and the rising text get the same
    // final amount.
    coins = AtLeastOneCoin(coins);
    // A cycle pays every few seconds on every vehicle: the wallet writes it with its next batch.
    Wallet::Credit(CurrencyId::Cash, coins, SaveRule::Soon);
    if (GameManager* board = GameManager::Instance()) board->FxDisplayEarnCoin(coins, GetPosition());
    PlayTapEffect();
}

void BasePlaneComponent::SetEnable() {
    IdleRegister();
    if (weaponBehaviour_ != nullptr) weaponBehaviour_->Active();
    isShown_ = true;
}

void BasePlaneComponent::SetDisable() {
    IdleUnRegister();
    if (weaponBehaviour_ != nullptr) weaponBehaviour_->DeActive();
    isShown_ = false;
}

void BasePlaneComponent::SetIndex(int xColumn, int yRow) {
    // The new row is taken from the argument throughout, because the base class is told of it only
    // at the end.
    isIdleMinerGold_ = yRow != 0;
    RefreshMining();
    RefreshIndexActiveWeapon(yRow);
    NodeComponent::SetIndex(xColumn, yRow);
}

void BasePlaneComponent::RefreshIndexActiveWeapon(int row) {
    if (weaponBehaviour_ == nullptr) return;
    if (row == 0) {
        weaponBehaviour_->Resume();
    } else {
        weaponBehaviour_->Pause();
    }
}

// Here `state` true means run: the weapon then does what its row calls for, and false pauses it.
// isIdlePause_ is likewise true while the vehicle runs, which is what IsRunning returns.
void BasePlaneComponent::SetStatePause(bool state, bool force_resume_state) {
    if (force_resume_state) {
        // A vehicle under the finger fires wherever it is.
        if (weaponBehaviour_ != nullptr) weaponBehaviour_->Resume();
        // Marked as not running, so that the next SetStatePause(true, false) is not skipped as
        // unchanged. That call lets the row decide again, and a miner's gun falls silent after the
        // drag.
        isIdlePause_ = false;
        return;
    }
    if (state == isIdlePause_) return;
    isIdlePause_ = state;
    if (state) {
        RefreshIndexActiveWeapon(yRow_);
    } else if (weaponBehaviour_ != nullptr) {
        weaponBehaviour_->Pause();
    }
}

void BasePlaneComponent::IdleRegister() {
    // The flag keeps the registration single: a second call returns here, and onDisable after
    // SetDisable finds nothing left to undo.
    if (isIdleGold_ || itemNodeData_ == nullptr) return;
    isIdleGold_ = true;
    if (GameIdleAction* idle = GameIdleAction::Instance())
        idle->RegisterIdle(*this, itemNodeData_->PerCircleTime);
    RefreshMining();
}

void BasePlaneComponent::IdleUnRegister() {
    if (!isIdleGold_) return;
    isIdleGold_ = false;
    if (GameIdleAction* idle = GameIdleAction::Instance()) idle->UnRegisterIdle(*this);
    RefreshMining();
}

void BasePlaneComponent::RefreshMining() {
    // Compares the record that should count now with the one counted so far, so repeated calls
    // change nothing. An enabled vehicle going from row 2 to row 3 keeps its record and returns
    // early; going to row 0 makes `mining` null and takes the record out.
    const ItemNodeData* mining = isIdleGold_ && isIdleMinerGold_ ? itemNodeData_ : nullptr;
    if (mining == countedInProfit_) return;
    // The earnings manager refreshes the HUD's income line with every change of the sum.
    EarningManager* earnings = EarningManager::Instance();
    // Takes out the remembered record, not itemNodeData_, which Init may have been given anew
    // since. What is subtracted is therefore what was added.
    if (earnings != nullptr && countedInProfit_ != nullptr) earnings->UnRegisterData(*countedInProfit_);
    if (earnings != nullptr && mining != nullptr) earnings->RegisterData(*mining);
    countedInProfit_ = mining;
}

}  // namespace convoy
