/*
 * Takes enemies through their life: spawn, movement, hits, reward and the way out at the bottom or
 * into the pool. An EnemyField with a single wave of one kind supplies the manager, and spawnUntil
 * has to run before an enemy can be fetched. New enemies start above the view, where hits do not
 * count, so tests about damage call bringIntoView first. Others place an enemy at a chosen spot
 * and run one update or step to see its reaction.
 */
#include "combat/enemy_behaviour.h"

#include <gtest/gtest.h>

#include "combat/boss_enemy.h"
#include "combat/rock_enemy.h"
#include "combat/virus_enemy.h"
#include "core/contains.h"
#include "core/pool_manager.h"
#include "economy/application_manager.h"
#include "economy/earning_manager.h"
#include "economy/unit.h"
#include "platform/ui/label.h"
#include "support/enemy_field.h"
#include "support/wallet_balances.h"

namespace convoy {
namespace {

using EnemyId = EnemyEnums::EnemyId;
using testing::EnemyField;
using testing::Entry;

// One wave that holds the given amount of a single kind, played at the given level round.
EnemyField OneKind(EnemyId kind, int round, int amount = 1) {
    return EnemyField({{1, {Entry(1, kind, amount, false)}, amount}}, round);
}

TEST(EnemyBehaviour, HitPointsScaleWithTheLevelRoundByKind) {
    // lowest and highest bound the enemy's own level. Weak kinds stay below the round, while
    // strong kinds take exactly the round.
    const struct {
        EnemyId kind;
        int round;
        int lowest;
        int highest;
        const char* why;
    } kCases[] = {
        {EnemyId::Virus, 1, 0, 0, "round 1: a weak kind has level 0"},
        {EnemyId::Rock, 2, 1, 1, "round 2: level 1"},
        {EnemyId::Virus, 3, 1, 2, "round 3: level 1 or 2, never 3"},
        {EnemyId::Trap, 4, 4, 4, "strong kinds take the round itself"},
        {EnemyId::Boss, 4, 4, 4, "strong kinds take the round itself"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.why);
        // Ten enemies per case, because a weak kind's level can differ between spawns: at round 3
        // both 1 and 2 are allowed.
        EnemyField field = OneKind(c.kind, c.round, 10);
        field.spawnUntil(10);
        ASSERT_EQ(field.manager().Size(), 10);
        for (std::size_t i = 0; i < 10; ++i) {
            const EnemyBehaviour& enemy = field.enemy(i);
            EXPECT_GE(enemy.LevelRoundEnemy(), c.lowest);
            EXPECT_LE(enemy.LevelRoundEnemy(), c.highest);
            // Hit points grow in proportion to the level, so a level 0 enemy has none at all.
            const double want = enemy.enemy_data.Hp * enemy.enemy_data.HpCoefficient *
                                static_cast<float>(enemy.LevelRoundEnemy());
            EXPECT_DOUBLE_EQ(enemy.Hp(), want);
            // The speed differs from enemy to enemy, between a third of the table's value and the
            // whole of it.
            EXPECT_GE(enemy.TargetSpeed(), enemy.enemy_data.SpeedMoving / 3.0f);
            EXPECT_LE(enemy.TargetSpeed(), enemy.enemy_data.SpeedMoving);
        }
    }
}

TEST(EnemyBehaviour, HitsLandOnlyInViewAndBreakingPaysOnce) {
    EnemyField field = OneKind(EnemyId::Trap, 2, 2);
    field.spawnUntil(1);
    EnemyBehaviour& trap = field.enemy(0);
    const double full = trap.Hp();
    trap.OnHit(1.0, 0);
    EXPECT_EQ(trap.Hp(), full) << "above the view: ignored";

    // The same hit as above is repeated after this, so only the position can explain the different
    // result.
    field.bringIntoView();
    trap.OnHit(1.0, 0);
    EXPECT_DOUBLE_EQ(trap.Hp(), full - 1.0);

    // The factor 2 is the trap's level, which for this strong kind equals the round given to
    // OneKind.
    const double want_coins = trap.enemy_data.GoldDrop * trap.enemy_data.GoldCoefficient * 2.0f;
    trap.OnHit(full * 10, 0);
    EXPECT_FALSE(trap.IsLive());
    EXPECT_EQ(trap.Hp(), 0.0) << "overkill leaves 0";
    EXPECT_DOUBLE_EQ(Wallet::Coins().value, want_coins);
    // The reference still points at the broken trap, as a second bullet's would. Neither the coins
    // nor the destroyed count may go up again.
    trap.OnHit(full * 10, 0);
    EXPECT_DOUBLE_EQ(Wallet::Coins().value, want_coins) << "a second bullet in the same tick pays nothing";
    EXPECT_EQ(field.manager().Destroyed(), 1);
}

TEST(EnemyBehaviour, TheBreakRewardTakesTheEarningBoosts) {
    // The boosts add to a base of 1 instead of multiplying each other: 1 + 2 + 1.5 gives 4.5,
    // where 3 times 2.5 would give 7.5.
    const struct {
        float moreCash;
        float luckyWheel;
        double factor;
        const char* why;
    } kCases[] = {
        {0.0f, 0.0f, 1.0, "no boost running"},
        {2.0f, 0.0f, 3.0, "more cash triples it"},
        {0.0f, 1.5f, 2.5, "the multiplied coin reward adds its value"},
        {2.0f, 1.5f, 4.5, "both add up"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.why);
        EnemyField field = OneKind(EnemyId::Trap, 2);
        field.engine().createObject("EarningManager").addComponent<EarningManager>();
        // Both boosts must be set before the breaking hit, because the reward is paid during that
        // call.
        Contains::MultiRewardFromCoins = c.moreCash;
        Contains::MultiRewardFromLuckyWheel = c.luckyWheel;
        field.spawnUntil(1);
        field.bringIntoView();
        EnemyBehaviour& trap = field.enemy(0);
        const double base = trap.enemy_data.GoldDrop * trap.enemy_data.GoldCoefficient * 2.0f;
        trap.OnHit(trap.Hp() * 10, 0);
        // These are shared statics, so they go back to 0 before the check; otherwise the next case
        // or test would start boosted.
        Contains::MultiRewardFromCoins = 0.0f;
        Contains::MultiRewardFromLuckyWheel = 0.0f;
        EXPECT_NEAR(Wallet::Coins().value, base * c.factor, 1e-9);
    }
}

TEST(EnemyBehaviour, TheTagUnderTheEnemyShowsTheHitPointsLeft) {
    EnemyField field = OneKind(EnemyId::Trap, 2);
    const Unit units{{{0, ""}, {1, "K"}}};
    ApplicationOutlets outlets;
    outlets.units = &units;
    // Created before the spawn, so that the tag's first text can already be compared with this
    // object's formatting.
    auto& app = field.engine().createObject("ApplicationManager").addComponent<ApplicationManager>(outlets);
    field.spawnUntil(1);
    field.bringIntoView();
    EnemyBehaviour& trap = field.enemy(0);
    const auto* value = trap.sceneObject().getComponentInChildren<platform::Label>();
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->text(), app.AppendFromUnit(trap.Hp(), trap.HpUnit()));
    // Makes sure that the next hit of 1 leaves the trap alive, so the second comparison reads a
    // tag still in use.
    ASSERT_GT(trap.Hp(), 1.0);

    trap.OnHit(1.0, 0);
    EXPECT_EQ(value->text(), app.AppendFromUnit(trap.Hp(), trap.HpUnit()));
}

TEST(EnemyBehaviour, ARoundOneVirusBreaksOnTheFirstHitAndPaysNothing) {
    EnemyField field = OneKind(EnemyId::Virus, 1);
    field.spawnUntil(1);
    field.bringIntoView();
    // A round 1 virus has level 0 and so 0 hit points, and any counted hit breaks it. The reward
    // is scaled by the same level and comes to 0 as well.
    field.enemy(0).OnHit(0.5, 0);
    EXPECT_EQ(field.manager().Size(), 0);
    EXPECT_EQ(Wallet::Coins().value, 0.0);
}

TEST(EnemyBehaviour, AnEnemyBackInItsPoolLeavesThePhysicsWorldAndStartsUnhittable) {
    EnemyField field = OneKind(EnemyId::Trap, 3);
    field.spawnUntil(1);
    field.bringIntoView();
    EnemyBehaviour& trap = field.enemy(0);
    const platform::Vector2 at = platform::OnPlane(trap.Position());
    const auto filter = platform::QueryFilter::tagged("Enemy");
    // A cast over distance 0 asks what overlaps this spot now. Finding the trap first shows that
    // the query works, so the miss after Remove means something.
    EXPECT_TRUE(field.engine().physics().boxCast(at, {0.2f, 0.2f}, 0.0f, {0.0f, 1.0f}, 0.0f, filter));

    trap.Remove();
    EXPECT_FALSE(field.engine().physics().boxCast(at, {0.2f, 0.2f}, 0.0f, {0.0f, 1.0f}, 0.0f, filter))
        << "gone from the world at once, not at the next physics pass";

    // Starts the same object again, as a reuse from the pool would. It was hittable a moment ago,
    // and that state must not carry over.
    trap.Init(field.manager(), {0.0f, 12.0f, 0.0f});
    EXPECT_FALSE(trap.IsHittable()) << "reused above the view: not hittable until it comes in again";
}

TEST(EnemyBehaviour, ExitsAtTheBottomDependOnTheKind) {
    // wantSpawned tells whether the exit used up a place in the wave. For a virus or trap the
    // count drops back to 0, so the wave will send another.
    const struct {
        EnemyId kind;
        int wantDestroyed;
        int wantSpawned;
        const char* why;
    } kCases[] = {
        {EnemyId::Rock, 1, 1, "a rock counts toward the wave"},
        {EnemyId::Virus, 0, 0, "a virus is owed again"},
        {EnemyId::Trap, 0, 0, "a trap is owed again"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.why);
        EnemyField field = OneKind(c.kind, 2, 2);
        field.spawnUntil(1);
        EnemyBehaviour& enemy = field.enemy(0);
        // Below the death box, just above the bottom edge.
        field.place(enemy, {0.0f, -field.manager().Bounds().YPosition_Range_Camera + 0.001f, 0.0f});
        // The enemy starts 0.001 above the edge, so a single short step carries it across.
        field.step(0.1);
        EXPECT_EQ(field.manager().Destroyed(), c.wantDestroyed);
        EXPECT_EQ(field.manager().SpawnedInWave(), c.wantSpawned);
        EXPECT_FALSE(enemy.IsLive());
    }
}

TEST(EnemyBehaviour, AVirusBouncesOffTheSidesOnTheSameFrame) {
    EnemyField field = OneKind(EnemyId::Virus, 2);
    field.spawnUntil(1);
    auto& virus = dynamic_cast<VirusEnemy&>(field.enemy(0));
    const float edge = field.manager().Bounds().XPosition_Range_Camera;
    // Each start lies just inside a side edge, so that one update is enough to reach it.
    for (const float x : {edge - 0.001f, -edge + 0.001f}) {
        SCOPED_TRACE(x);
        const auto outward = x > 0 ? VirusEnemy::Direction::Right : VirusEnemy::Direction::Left;
        field.place(virus, {x, 0.0f, 0.0f});
        // Placing the virus picks its sideways direction anew, and it may head inward. It is
        // placed again, up to 20 times, until it heads for the edge; the assert below ends the
        // test if that never happens.
        for (int i = 0; i < 20 && virus.SidewaysDirection() != outward; ++i)
            field.place(virus, {x, 0.0f, 0.0f});
        ASSERT_EQ(virus.SidewaysDirection(), outward);
        EXPECT_EQ(virus.VerticalDirection(), VirusEnemy::Direction::Down);
        virus.IUpdate();
        EXPECT_NE(virus.SidewaysDirection(), outward);
    }
}

TEST(EnemyBehaviour, ARockSlantsInwardOnlyFromBesideTheSpawnArea) {
    EnemyField field = OneKind(EnemyId::Rock, 2);
    field.spawnUntil(1);
    auto& rock = dynamic_cast<RockEnemy&>(field.enemy(0));
    const float left = field.manager().GetLimitXLeftInstanceEnemy();
    // Despite the Y in its name, this getter gives the right-hand x limit of the spawn area.
    const float right = field.manager().GetLimitYRightInstanceEnemy();
    const struct {
        float x;
        DirectionEnums::DirectionId want;
    } kStarts[] = {{left - 0.1f, DirectionEnums::DirectionId::Right},
                   {(left + right) / 2.0f, DirectionEnums::DirectionId::None},
                   {right + 0.1f, DirectionEnums::DirectionId::Left}};
    for (const auto& c : kStarts) {
        SCOPED_TRACE(c.x);
        // The slant is decided from the x position at placement: 0.1 beyond the left limit heads
        // right, 0.1 beyond the right limit heads left, and the middle goes straight down.
        field.place(rock, {c.x, 5.0f, 0.0f});
        EXPECT_EQ(rock.DirectionId, c.want);
    }
}

TEST(EnemyBehaviour, ABossPicksANewTargetOnceWithinReach) {
    EnemyField field = OneKind(EnemyId::Boss, 2);
    field.spawnUntil(1);
    auto& boss = dynamic_cast<BossEnemy&>(field.enemy(0));
    const platform::Vector3 middle = field.manager().GetMiddlePositionScreenEnemy();
    // Only 0.05 from the middle, which counts as having arrived, so the next update has to choose
    // another target.
    field.place(boss, {middle.x + 0.05f, middle.y, 0.0f});
    boss.IUpdate();
    const platform::Vector3 target = boss.Target();
    EXPECT_NE(target.x, middle.x);
    // The new target must lie inside the spawn limits sideways and within TargetRangeY of the
    // middle's height.
    EXPECT_GE(target.x, field.manager().GetLimitXLeftInstanceEnemy());
    EXPECT_LE(target.x, field.manager().GetLimitYRightInstanceEnemy());
    EXPECT_LE(std::abs(target.y - middle.y), BossEnemy::TargetRangeY);

    // A long run gives the boss ample time to drift out, as the other kinds do at the bottom.
    field.run(600.0, 0.5);
    EXPECT_TRUE(boss.IsLive()) << "the boss never leaves";
}

}  // namespace
}  // namespace convoy
