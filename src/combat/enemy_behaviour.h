#pragma once

#include "combat/enemy_look.h"
#include "combat/i_enemy.h"
#include "combat/i_hit.h"
#include "core/amount.h"
#include "core/audio_enums.h"
#include "core/pool_enums.h"
#include "economy/enemy_data.h"
#include "platform/component.h"
#include "platform/vector3.h"

namespace convoy {

namespace platform {
class TextLabel;
}  // namespace platform

class EnemyManager;

// What every enemy kind shares: hit points scaled by the level round, taking hits, breaking with a coin
// reward, and going back to its pool. The manager steps it (IUpdate) and then moves it (IRenderer); no
// enemy has an engine update of its own. The object carries a Rigidbody2D and a collider tagged "Enemy",
// and may carry a SpriteRenderer (its picture) and, on itself or a child, a Label that shows the hit points.
class EnemyBehaviour : public platform::Component, public IEnemy, public IHit {
  public:
    explicit EnemyBehaviour(const EnemyData& data) : enemy_data(data) {}

    EnemyEnums::EnemyId GetEnemyId() const override { return enemy_data.EnemyId; }
    // Places the enemy at the start of its run (z kept for drawing order) for `manager`, which steps it.
    virtual void Init(EnemyManager& manager, platform::Vector3 startPosition);
    // Back to the pool, not counted (the manager clearing the screen).
    void Remove() override { ReturnToPools(); }
    // A bullet's damage; ignored until the enemy has come into view, and once it is gone.
    void OnHit(double damage, int damageUnit) override;

    // Back to the pool, then counted as destroyed by the manager.
    void AlterDestroy();
    // Back to the pool, then spawned once more by the manager.
    void AlterRefresh();

    // Whether the enemy is out on the field (false once it went back to its pool).
    bool IsLive() const { return isUpdate_; }
    bool IsHittable() const { return isActiveHit_; }
    double Hp() const { return hp_.value; }
    int HpUnit() const { return hp_.unit; }
    int LevelRoundEnemy() const { return levelRoundEnemy_; }
    float TargetSpeed() const { return targetSpeedMoving_; }
    platform::Vector3 Position() const { return position_; }

    EnemyData enemy_data;

  protected:
    EnemyBehaviour(const EnemyBehaviour& other) : Component(other), enemy_data(other.enemy_data) {}

    // Breaking: the coin reward, then AlterDestroy; each kind adds its effect and sound.
    virtual void OnBreak();
    // Stops the logic and hands the object to its variant's pool.
    virtual void ReturnToPools();

    // The level round the hit points and reward scale by: drawn below the round for the weak kinds, the
    // round itself for the strong ones; then the hit points follow.
    void SetLevelRoundRandomBelow();
    void SetLevelRoundFull();
    // The start of every kind's step: false when the enemy is not out; otherwise marks it hittable once in
    // view and sets this frame's distance.
    bool BeginStep();
    void EndStep() { isRenderer_ = true; }
    // Moves the body to the stepped position; false when the enemy is not out.
    bool ApplyStep();
    // The pool the object goes back to.
    virtual PoolEnums::PoolId PoolOf() const = 0;
    // The picture's answer to hits, set back at rest by every spawn; a kind that animates it advances it
    // in its drawing pass.
    EnemyLook& Look() { return look_; }
    void AdvanceLook();
    // A one-shot effect from its pool at the enemy, and a sound.
    void ShowBreak(PoolEnums::PoolId effect, AudioEnums::SoundId sound) const;
    EnemyManager* Manager() const { return manager_; }

    platform::Vector3 position_;
    bool isUpdate_ = false;
    bool isRenderer_ = false;
    Amount hp_;
    float speedMoving_ = 0.0f;
    float targetSpeedMoving_ = 0.0f;
    bool isActiveHit_ = false;
    int levelRoundEnemy_ = 0;

  private:
    void ShowHp();
    void WriteHp();
    void PayReward() const;

    EnemyManager* manager_ = nullptr;
    EnemyLook look_;
    platform::TextLabel* value_ = nullptr;
};

}  // namespace convoy
