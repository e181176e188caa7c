#include "board/base_plane_component.h"

#include <cmath>

#include "board/game_manager.h"
#include "core/game_config.h"
#include "core/sound_manager_extension.h"
#include "economy/game_action_manager.h"
#include "economy/game_data.h"
#include "economy/helper.h"
#include "platform/services.h"

namespace convoy {
namespace {

// How often a tapped vehicle says something.
constexpr float kTalkChanceOnTap = 0.25f;

}  // namespace

NodeComponent* BasePlaneComponent::Init(const ItemNodeData* item_node_data) {
    NodeComponent::Init(item_node_data);
    const GameData* data = GameData::InstanceAwake();
    const std::string* icon = data != nullptr ? data->ItemNodeIdleImage.GetIcon(GetLevel()) : nullptr;
    picture_ = icon != nullptr ? *icon : std::string();
    SetStatePause(true, false);
    RefreshLevel();
    return this;
}

void BasePlaneComponent::TouchHit() {
    if (_ItemNodeData == nullptr) return;
    const ItemNodeData& record = *_ItemNodeData;
    double value = record.ProfitPerSec * record.PerCircleTime * GameConfig::PercentCoinEarnFromHitItem;
    int unit = record.ProfitPerSecUnit;
    Helper::FixNumber(value, unit);
    value *= std::pow(record.ProfitPerUpgradeCoefficient, static_cast<float>(level_upgrade));
    Helper::FixUnit(value, unit);
    // A tap is always worth at least a coin.
    if (unit == 0 && value < 1.0) value = 1.0;

    const platform::Vector3 position = GetPosition();
    if (GameManager* board = GameManager::Instance()) {
        board->FxEarnCoin(value, unit, position);
        board->FxTapNode(sceneObject(), nullptr);
    }
    if (GameActionManager* effects = GameActionManager::Instance()) effects->InstanceFxTapCoins(position);
    SoundManagerExtension::PlayAudioSound(this, AudioEnums::SoundId::TapOnItem);
    // Tap progress for missions is posted here once missions exist.
    if (platform::Dice().range(0.0f, 1.0f) < kTalkChanceOnTap)
        SoundManagerExtension::PlayAudioSound(this, AudioEnums::SoundId::ItemTouchTalk);
}

void BasePlaneComponent::SetEnable() {
    IdleRegister();
    if (weapon_behaviour != nullptr) weapon_behaviour->Active();
    isShown_ = true;
}

void BasePlaneComponent::SetDisable() {
    IdleUnRegister();
    if (weapon_behaviour != nullptr) weapon_behaviour->DeActive();
    isShown_ = false;
}

void BasePlaneComponent::SetIndex(int xColumn, int yRow) {
    IsIdleMinerGold = yRow != 0;
    RefreshIndexActiveWeapon(yRow);
    NodeComponent::SetIndex(xColumn, yRow);
}

void BasePlaneComponent::RefreshIndexActiveWeapon(int row) {
    if (weapon_behaviour == nullptr) return;
    if (row == 0) {
        weapon_behaviour->Resume();
    } else {
        weapon_behaviour->Pause();
    }
}

void BasePlaneComponent::SetStatePause(bool state, bool force_resume_state) {
    if (force_resume_state) {
        // A vehicle under the finger fires wherever it is.
        if (weapon_behaviour != nullptr) weapon_behaviour->Resume();
        IsIdlePause = false;
        return;
    }
    if (state == IsIdlePause) return;
    IsIdlePause = state;
    if (state) {
        RefreshIndexActiveWeapon(_YRow);
    } else if (weapon_behaviour != nullptr) {
        weapon_behaviour->Pause();
    }
}

void BasePlaneComponent::IdleRegister() {
    if (IsIdleGold) return;
    IsIdleGold = true;
    // The idle-earning routine and the profit-per-second sum take the vehicle here once they exist.
}

void BasePlaneComponent::IdleUnRegister() {
    if (!IsIdleGold) return;
    IsIdleGold = false;
}

}  // namespace convoy
