#include "combat/enemy_behaviour.h"

#include "combat/enemy_manager.h"
#include "combat/i_wave_board.h"
#include "core/pool_extension.h"
#include "core/seam.h"
#include "core/sound_manager_extension.h"
#include "economy/amount.h"
#include "economy/application_manager.h"
#include "economy/earning_manager.h"
#include "economy/helper.h"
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
    position = startPosition;
    if (auto* body = getComponent<platform::Rigidbody2D>()) body->setPosition(position);
    transform().setPosition(position);
    IsUpdate = true;
    IsRenderer = false;
    // A reused enemy comes back from the bottom of the screen: it must come into view again before it
    // can be hit.
    IsActiveHit = false;
    target_speed_moving = platform::Dice().range(enemy_data.SpeedMoving / 3.0f, enemy_data.SpeedMoving);
    look_.Bind(getComponent<platform::SpriteRenderer>());
    // Looked up while the enemy is still in its pool, before it wakes.
    value_ = sceneObject().getComponentInChildren<platform::Label>(true);
}

void EnemyBehaviour::AdvanceLook() { look_.Advance(engine().time().deltaTime()); }

void EnemyBehaviour::SetLevelRoundRandomBelow() {
    const int round = std::max(1, PlayerData::LevelRound);
    // From half the round up to one below it; 0 at round 1.
    level_round_enemy = platform::Dice().range(round / 2, round);
    ShowHp();
}

void EnemyBehaviour::SetLevelRoundFull() {
    level_round_enemy = std::max(1, PlayerData::LevelRound);
    ShowHp();
}

void EnemyBehaviour::ShowHp() {
    // Single precision, as the tables are.
    const float scaled = enemy_data.Hp * enemy_data.HpCoefficient * static_cast<float>(level_round_enemy);
    hp = scaled;
    hp_unit = enemy_data.HpUnit;
    Helper::FixUnit(hp, hp_unit);
    WriteHp();
}

void EnemyBehaviour::WriteHp() {
    auto* application = ApplicationManager::Instance();
    if (value_ != nullptr && application != nullptr)
        value_->setText(application->AppendFromUnit(hp, hp_unit));
}

void EnemyBehaviour::OnHit(double damage, int damageUnit) {
    if (!IsActiveHit) return;
    Helper::MinusValue(hp, hp_unit, damage, damageUnit, hp, hp_unit);
    if (hp < 1.0 && hp_unit == 0) {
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
        Compact({enemy_data.GoldDrop * enemy_data.GoldCoefficient * static_cast<float>(level_round_enemy),
                 enemy_data.GoldDropUnit});
    if (const EarningManager* earnings = EarningManager::Instance())
        earnings->GetRealEarning(coins.value, coins.unit);
    // Enemies pay every few seconds: the wallet writes their coins with its next batch.
    Wallet::Credit(CurrencyId::Cash, coins, SaveRule::Soon);
    if (IWaveBoard* board = Seam<IWaveBoard>::Instance())
        board->FxDisplayEarnCoin(coins.value, coins.unit, position);
}

void EnemyBehaviour::AlterDestroy() {
    if (!IsUpdate) return;
    ReturnToPools();
    if (auto* manager = EnemyManager::Instance()) manager->AlterDestroyEnemy(*this);
}

void EnemyBehaviour::AlterRefresh() {
    if (!IsUpdate) return;
    ReturnToPools();
    if (auto* manager = EnemyManager::Instance()) manager->AlterRefreshEnemy(*this);
}

void EnemyBehaviour::ReturnToPools() {
    IsUpdate = false;
    IsRenderer = false;
    IsActiveHit = false;
    // Deactivating takes the collider out of the physics world at once: no bullet or trigger sees it.
    if (PoolExtension::SetPool(PoolOf(), sceneObject()) == nullptr) sceneObject().setActive(false);
}

bool EnemyBehaviour::BeginStep() {
    if (!IsUpdate || manager_ == nullptr) return false;
    if (manager_->Bounds().IsInView(position.y)) IsActiveHit = true;
    speed_moving = target_speed_moving * static_cast<float>(engine().time().deltaTime());
    return true;
}

bool EnemyBehaviour::ApplyStep() {
    if (!IsUpdate) return false;
    if (auto* body = getComponent<platform::Rigidbody2D>()) {
        body->setPosition(position);
    } else {
        transform().setPosition(position);
    }
    IsRenderer = false;
    return true;
}

void EnemyBehaviour::ShowBreak(PoolEnums::PoolId effect, AudioEnums::SoundId sound) const {
    // Placed before it wakes, so the effect starts where the enemy broke.
    if (platform::SceneObject* shown = PoolExtension::GetPool(effect, false)) {
        shown->transform().setPosition(position);
        shown->setActive(true);
    }
    SoundManagerExtension::PlayAudioSound(this, sound);
}

}  // namespace convoy
