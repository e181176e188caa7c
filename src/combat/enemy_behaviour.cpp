#include "combat/enemy_behaviour.h"

#include "combat/enemy_manager.h"
#include "combat/i_wave_board.h"
#include "core/pool_extension.h"
#include "core/seam.h"
#include "core/sound_manager_extension.h"
#include "economy/amount.h"
#include "economy/application_manager.h"
#include "economy/earning_manager.h"
#include "economy/player_data.h"
#include "economy/wallet.h"
#include "platform/engine.h"
#include "platform/physics/rigidbody_2d.h"
#include "platform/render/sprite_renderer.h"
#include "platform/services.h"
#include "platform/transform.h"
#include "platform/ui/label.h"

namespace convoy {

void EnemyBehaviour::Init(EnemyManager& manager, platform::Vector3 startPosition) {
    manager_ = &manager;
    position_ = startPosition;
    if (auto* body = getComponent<platform::Rigidbody2D>()) body->setPosition(position_);
    transform().setPosition(position_);
    isUpdate_ = true;
    isRenderer_ = false;
    // A reused enemy comes back from the bottom of the screen: it must come into view again before it
    // can be hit.
    isActiveHit_ = false;
    targetSpeedMoving_ = platform::Dice().range(enemy_data.SpeedMoving / 3.0f, enemy_data.SpeedMoving);
    look_.Bind(getComponent<platform::SpriteRenderer>());
    // Looked up while the enemy is still in its pool, before it wakes.
    value_ = sceneObject().getComponentInChildren<platform::Label>(true);
}

void EnemyBehaviour::AdvanceLook() { look_.Advance(engine().time().deltaTime()); }

void EnemyBehaviour::SetLevelRoundRandomBelow() {
    const int round = std::max(1, PlayerData::LevelRound);
    // From half the round up to one below it; 0 at round 1.
    levelRoundEnemy_ = platform::Dice().range(round / 2, round);
    ShowHp();
}

void EnemyBehaviour::SetLevelRoundFull() {
    levelRoundEnemy_ = std::max(1, PlayerData::LevelRound);
    ShowHp();
}

void EnemyBehaviour::ShowHp() {
    // Single precision, as the tables are.
    const float scaled = enemy_data.Hp * enemy_data.HpCoefficient * static_cast<float>(levelRoundEnemy_);
    hp_ = Compact({scaled, enemy_data.HpUnit});
    WriteHp();
}

void EnemyBehaviour::WriteHp() {
    auto* application = ApplicationManager::Instance();
    if (value_ != nullptr && application != nullptr)
        value_->setText(application->AppendFromUnit(hp_.value, hp_.unit));
}

void EnemyBehaviour::OnHit(double damage, int damageUnit) {
    if (!isActiveHit_) return;
    hp_ = Minus(hp_, {damage, damageUnit});
    if (hp_.value < 1.0 && hp_.unit == 0) {
        OnBreak();
        return;
    }
    WriteHp();
}

void EnemyBehaviour::OnBreak() {
    PayReward();
    AlterDestroy();
}

void EnemyBehaviour::PayReward() const {
    Amount coins =
        Compact({enemy_data.GoldDrop * enemy_data.GoldCoefficient * static_cast<float>(levelRoundEnemy_),
                 enemy_data.GoldDropUnit});
    if (const EarningManager* earnings = EarningManager::Instance()) earnings->GetRealEarning(coins);
    // Enemies pay every few seconds: the wallet writes their coins with its next batch.
    Wallet::Credit(CurrencyId::Cash, coins, SaveRule::Soon);
    if (IWaveBoard* board = Seam<IWaveBoard>::Instance()) board->FxDisplayEarnCoin(coins, position_);
}

void EnemyBehaviour::AlterDestroy() {
    if (!isUpdate_) return;
    ReturnToPools();
    if (auto* manager = EnemyManager::Instance()) manager->AlterDestroyEnemy(*this);
}

void EnemyBehaviour::AlterRefresh() {
    if (!isUpdate_) return;
    ReturnToPools();
    if (auto* manager = EnemyManager::Instance()) manager->AlterRefreshEnemy(*this);
}

void EnemyBehaviour::ReturnToPools() {
    isUpdate_ = false;
    isRenderer_ = false;
    isActiveHit_ = false;
    // Deactivating takes the collider out of the physics world at once: no bullet or trigger sees it.
    if (PoolExtension::SetPool(PoolOf(), sceneObject()) == nullptr) sceneObject().setActive(false);
}

bool EnemyBehaviour::BeginStep() {
    if (!isUpdate_ || manager_ == nullptr) return false;
    if (manager_->Bounds().IsInView(position_.y)) isActiveHit_ = true;
    speedMoving_ = targetSpeedMoving_ * static_cast<float>(engine().time().deltaTime());
    return true;
}

bool EnemyBehaviour::ApplyStep() {
    if (!isUpdate_) return false;
    if (auto* body = getComponent<platform::Rigidbody2D>()) {
        body->setPosition(position_);
    } else {
        transform().setPosition(position_);
    }
    isRenderer_ = false;
    return true;
}

void EnemyBehaviour::ShowBreak(PoolEnums::PoolId effect, AudioEnums::SoundId sound) const {
    // Placed before it wakes, so the effect starts where the enemy broke.
    if (platform::SceneObject* shown = PoolExtension::GetPool(effect, false)) {
        shown->transform().setPosition(position_);
        shown->setActive(true);
    }
    SoundManagerExtension::PlayAudioSound(this, sound);
}

}  // namespace convoy
