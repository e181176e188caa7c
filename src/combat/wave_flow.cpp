/*
 * Runs the loop from a breach to the next wave. Each update places the death box under the front
 * row and gives the enemies the matching front line. An enemy entering the box starts the
 * lost-wave routine, which charges the penalty, sets the level round back and then awaits the
 * next-wave routine. One flag guards both entry points from the first request until the new level
 * is running.
 */
#include "combat/wave_flow.h"

#include <algorithm>

#include "combat/camera_manager.h"
#include "combat/enemy_behaviour.h"
#include "combat/enemy_manager.h"
#include "combat/i_wave_board.h"
#include "combat/wave_texts.h"
#include "core/pool_extension.h"
#include "core/seam.h"
#include "core/sound_manager_extension.h"
#include "core/tag_enums.h"
#include "economy/application_manager.h"
#include "economy/player_data.h"
#include "economy/wallet.h"
#include "platform/physics/collider_2d.h"
#include "platform/transform.h"

namespace convoy {

void WaveFlow::start() {
    if (const IWaveBoard* board = Seam<IWaveBoard>::Instance()) {
        bounds = board->ViewBounds();
        // The scene's limits can only narrow the view, never widen it: a view 4.5 wide each way
        // with a field of 8 stays at 4.5.
        bounds.XRange_Field = std::min(bounds.XPosition_Range_Camera, fieldHalfWidth);
        bounds.YHitLine = std::min(bounds.YPosition_Range_Camera, hitLine);
    }
    // Whichever of the two starts first, the enemies test the view this flow sees.
    if (EnemyManager* enemies = EnemyManager::InstanceAwake()) enemies->bounds = bounds;
    if (platform::TriggerCollider* box = trigger_collider_box_death.get()) {
        deathBoxSubscription_ =
            box->enterEvent().add([this](platform::Collider2D& other) { OnDeathBoxEnter(other); });
    }
}

// The front row moves up as the board gains rows. Shots only fly up from it, so an enemy that got past it
// can no longer be stopped: the death box goes along with the row.
void WaveFlow::update() { FollowFrontRow(); }

void WaveFlow::FollowFrontRow() {
    const IWaveBoard* board = Seam<IWaveBoard>::Instance();
    platform::TriggerCollider* box = trigger_collider_box_death.get();
    // Without a board or a box, the front line keeps its last value.
    if (board == nullptr || box == nullptr) return;
    platform::Transform& place = box->sceneObject().transform();
    const platform::Vector3 at = place.position();
    const float y = board->FrontRowPosition().y - DeathBoxBelowFrontRow;
    place.setPosition({at.x, y, at.z});
    // What roams the field stays clear of the box's top edge.
    float top = y;
    // With the row at -5 the box centre is at -5.4; a box 1 high at scale 1 then puts the line at
    // -4.9.
    if (const auto* shape = box->sceneObject().getComponent<platform::BoxCollider2D>())
        top += shape->size().y * place.lossyScale().y / 2.0f;
    bounds.YFrontLine = top;
    if (EnemyManager* enemies = EnemyManager::Instance()) enemies->bounds.YFrontLine = top;
}

void WaveFlow::onDestroy() {
    // The subscribed lambda captures this, so it must not outlive the flow.
    if (platform::TriggerCollider* box = trigger_collider_box_death.get())
        box->enterEvent().remove(deathBoxSubscription_);
    Singleton::onDestroy();
}

void WaveFlow::OnDeathBoxEnter(platform::Collider2D& other) {
    if (!other.compareTag(TagEnums::GetKey(TagEnums::TagId::Enemy))) return;
    auto* enemy = other.getComponent<EnemyBehaviour>();
    if (enemy == nullptr || !enemy->IsLive()) return;
    // Read before AlterDestroy, so the blast appears where the enemy was, whatever that call does
    // to it.
    const platform::Vector3 at = enemy->Position();
    // Counted, but unpaid: it got through.
    enemy->AlterDestroy();
    if (CameraManager* camera = CameraManager::Instance()) camera->FxShakeCamera();
    if (platform::SceneObject* blast = PoolExtension::GetPool(PoolEnums::PoolId::FxTrapExplode, true)) {
        blast->transform().setPosition(at);
    }
    SoundManagerExtension::PlayAudioSound(this, AudioEnums::SoundId::FxTrapEnemyExplode);
    EnableGameOver();
}

void WaveFlow::EnableGameOver() {
    if (isGameOverLoading_) return;
    // Set before the routine starts, so a second enemy touching the box meanwhile cannot start
    // another one.
    isGameOverLoading_ = true;
    startRoutine(LostWave());
}

void WaveFlow::EnableNextGame() {
    if (isGameOverLoading_) return;
    isGameOverLoading_ = true;
    startRoutine(NextWave());
}

void WaveFlow::RefreshStateShooter(int state) {
    if (shooterState_) {
        shooterState_(state);
    } else if (IWaveBoard* board = Seam<IWaveBoard>::Instance()) {
        board->RefreshStateShooter(state == 1);
    }
}

Amount WaveFlow::TakeWavePenalty() {
    const Amount coins = Wallet::Coins();
    // Only the value is scaled and the unit stays: 500 at unit 1 costs 10 at unit 1.
    const Amount penalty{coins.value * PenaltyPercent / 100.0, coins.unit};
    Wallet::Pay(CurrencyId::Cash, penalty);
    return penalty;
}

platform::Routine WaveFlow::LostWave() {
    RefreshStateShooter(0);
    if (EnemyManager* enemies = EnemyManager::Instance()) {
        enemies->RemoveLevel();
        enemies->RefreshSateGame(false);
    }
    co_await platform::NextFrame{};
    // Taken before the banner, which shows the amount, and charged even when no banner is set.
    const Amount penalty = TakeWavePenalty();
    if (banner_ != nullptr) {
        std::string shown;
        if (ApplicationManager* application = ApplicationManager::Instance()) {
            shown = application->AppendFromCashUnit(penalty.value, penalty.unit);
        }
        co_await banner_->EnableGameOver(WaveTexts::WaveFailed(PlayerData::LevelRound),
                                         WaveTexts::WaveLost(PenaltyPercent, shown));
    }
    // One below the highest round, but at least 1: a highest round of 7 gives 6, and 1 gives 1. It
    // has to be set before NextWave, which reads it for its banner and for the reload.
    PlayerData::LevelRound = std::max(1, PlayerData::HighLevelRound - 1);
    PlayerData::SaveLevelRound();
    // Awaited directly, because EnableNextGame would refuse while the flag is set.
    co_await NextWave();
    isGameOverLoading_ = false;
}

platform::Routine WaveFlow::NextWave() {
    RefreshStateShooter(0);
    // Spawning stops now, not a frame later: nothing spawned for the old wave may outlive the reload.
    if (EnemyManager* enemies = EnemyManager::Instance()) enemies->RefreshSateGame(false);
    co_await platform::NextFrame{};
    // Repeated after the wait, in case spawning was switched on again during that frame.
    if (EnemyManager* enemies = EnemyManager::Instance()) enemies->RefreshSateGame(false);
    if (banner_ != nullptr) co_await banner_->EnableNewWave(WaveTexts::NewWave(PlayerData::LevelRound));
    if (EnemyManager* enemies = EnemyManager::Instance()) {
        // The old level goes before the new one loads, and the enemies and guns are released only
        // once it is in place.
        enemies->RemoveLevel();
        enemies->ReloadLevel(PlayerData::LevelRound);
        enemies->RefreshSateGame(true);
    }
    RefreshStateShooter(1);
    isGameOverLoading_ = false;
}

}  // namespace convoy
