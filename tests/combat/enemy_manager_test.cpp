/*
 * Drives the enemy manager through a scripted field, where each wave level lists its entries
 * (kind, amount, whether the amount scales with the round) and a live cap. A test builds the
 * field, lets game time pass with run, step or spawnUntil, then destroys or sends off enemies and
 * reads the counters. Those counters are the shared state: enemies alive, spawned in the wave,
 * spawned against the current entry's budget, and destroyed. Destroying enough of them moves on to
 * the next wave level, and clearing the last level raises the stored round.
 */
#include "combat/enemy_manager.h"

#include <gtest/gtest.h>

#include "support/enemy_field.h"

namespace convoy {
namespace {

using EnemyId = EnemyEnums::EnemyId;
using testing::EnemyField;
using testing::Entry;

// Stands in for an enemy the manager counts, without a scene object.
class FakeEnemy : public IEnemy {
  public:
    explicit FakeEnemy(EnemyId kind) : kind_(kind) {}
    void IUpdate() override {}
    void IRenderer() override {}
    EnemyId GetEnemyId() const override { return kind_; }
    void Remove() override {}

  private:
    EnemyId kind_;
};

// Asks for enemy 0 on each pass, since a destroyed enemy leaves the list and the remaining indices
// change their meaning. The loop ends only because each AlterDestroy lowers Size().
void DestroyAllLive(EnemyField& field) {
    while (field.manager().Size() > 0) field.enemy(0).AlterDestroy();
}

TEST(EnemyManager, SpawnsEveryHalfSecondWhileBelowTheLiveCapAndTheTimerStandsWhileCapped) {
    // Six viruses are owed but only two may live, so it is the cap and not the budget that stops
    // the spawning.
    EnemyField field({{1, {Entry(1, EnemyId::Virus, 6, false)}, 2}});
    field.run(3.0, 0.2);
    EXPECT_EQ(field.manager().Size(), 2);
    EXPECT_EQ(field.manager().SpawnedInWave(), 2);

    field.enemy(0).AlterDestroy();
    // With 0.2 s frames the half-second wait is passed on the third one: 0.4 is still short, 0.6
    // is enough.
    field.run(0.4, 0.2);
    EXPECT_EQ(field.manager().Size(), 1) << "the capped time did not count toward the next spawn";
    field.step(0.2);
    EXPECT_EQ(field.manager().Size(), 2);
}

TEST(EnemyManager, SpawnsInsideTheSpawnAreaAndOnlyWhileReady) {
    EnemyField field({{1, {Entry(1, EnemyId::Virus, 10, false)}, 10}});
    // Two seconds have room for several spawns, so an empty field shows that the ready flag holds
    // them back.
    field.manager().RefreshSateGame(false);
    field.run(2.0);
    EXPECT_EQ(field.manager().Size(), 0);
    field.manager().RefreshSateGame(true);
    field.spawnUntil(5);
    for (IEnemy* live : field.manager().LiveEnemies()) {
        // The manager hands out the IEnemy interface, which has no position, so the cast reaches
        // the scene component. It holds here because the field spawned these enemies; a FakeEnemy
        // would give null.
        const auto at = dynamic_cast<EnemyBehaviour*>(live)->Position();
        EXPECT_LE(std::abs(at.x), WaveLayout::SpawnWidth() / 2.0f + 0.5f);
        EXPECT_GT(at.y, WaveLayout::SpawnCentreY - 3.0f) << "spawned near the top, then moved a little";
    }
}

TEST(EnemyManager, AnEntryOfTheSameKindSetsTheBudgetByItsScaling) {
    // The counter stands at 2 when the second entry takes over. Unscaled, 3 - 2 = 1 virus is left
    // to spawn, so the wave ends with 3 and not 2 + 3 = 5. Scaled, 8 - 2 = 6 are left, for 8 in
    // total.
    const struct {
        bool secondScaled;
        int round;
        int wantBudget;
        int wantSpawned;
        const char* why;
    } kCases[] = {
        {false, 1, 3, 3, "unscaled: the budget becomes its own amount, the counter keeps its 2"},
        {true, 2, 8, 8, "scaled: its amount at round 2 (6) adds to the budget (2)"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.why);
        EnemyField field(
            {{1, {Entry(1, EnemyId::Virus, 2, false), Entry(2, EnemyId::Virus, 3, c.secondScaled)}, 10}},
            c.round);
        field.spawnUntil(2);
        EXPECT_EQ(field.manager().WaveIndex(), 2);
        EXPECT_EQ(field.manager().SpawnBudget(), c.wantBudget);
        EXPECT_EQ(field.manager().SpawnedAgainstBudget(), 2);
        // Long enough for every spawn, too short for the first virus to come down to the death box.
        field.run(5.0);
        EXPECT_EQ(field.manager().SpawnedInWave(), c.wantSpawned);
    }
}

TEST(EnemyManager, OnlyTheKindBeingSpawnedCountsTowardTheWaveLevel) {
    EnemyField field({{1, {Entry(1, EnemyId::Virus, 2, false)}, 2}});
    FakeEnemy rock(EnemyId::Rock);
    FakeEnemy virus(EnemyId::Virus);
    field.manager().Register(rock);
    field.manager().AlterDestroyEnemy(rock);
    EXPECT_EQ(field.manager().Destroyed(), 0);
    // This virus was not registered, yet it counts: the manager goes by the kind being spawned and
    // not by its live list.
    field.manager().AlterDestroyEnemy(virus);
    EXPECT_EQ(field.manager().Destroyed(), 1);
}

TEST(EnemyManager, AnEnemyThatLeftIsOwedAgain) {
    EnemyField field({{1, {Entry(1, EnemyId::Virus, 2, false)}, 2}});
    field.spawnUntil(2);
    field.run(1.0);
    ASSERT_EQ(field.manager().SpawnedInWave(), 2);
    // AlterRefresh takes the enemy away without a kill. Both spawn counters go back from 2 to 1,
    // so the next spawn replaces it, and Destroyed stays at 0.
    field.enemy(0).AlterRefresh();
    EXPECT_EQ(field.manager().SpawnedInWave(), 1);
    EXPECT_EQ(field.manager().SpawnedAgainstBudget(), 1);
    field.run(1.0);
    EXPECT_EQ(field.manager().Size(), 2);
    EXPECT_EQ(field.manager().Destroyed(), 0);
}

TEST(EnemyManager, ClearingTheLastWaveLevelRaisesTheRoundAndReloadsWithoutStragglers) {
    EnemyField field(
        {{1, {Entry(1, EnemyId::Virus, 2, false)}, 2}, {2, {Entry(1, EnemyId::Rock, 1, false)}, 1}}, 1);
    field.spawnUntil(2);
    // Killing both viruses finishes the first level. The second starts with its own total of 1 and
    // a kill count back at 0.
    DestroyAllLive(field);
    EXPECT_EQ(field.manager().WaveLevel(), 2);
    EXPECT_EQ(field.manager().Destroyed(), 0);
    EXPECT_EQ(field.manager().TotalInWave(), 1);
    EXPECT_EQ(field.manager().CurrentEnemyId(), EnemyId::Rock);

    field.spawnUntil(1);
    field.run(1.0);  // the next spawn of the reloaded round would be due at once
    DestroyAllLive(field);
    EXPECT_EQ(PlayerData::LevelRound, 2);
    EXPECT_EQ(field.services.prefs.getInt(PlayerData::KeyLevelRound), 2);
    EXPECT_EQ(field.services.prefs.getInt(PlayerData::KeyHighLevelRound), 2);
    EXPECT_TRUE(field.flow().IsGameOverLoading());
    EXPECT_FALSE(field.manager().Ready()) << "spawning stopped the moment the round was cleared";

    // 0.6 s is longer than the gap between spawns, so a manager that kept spawning during the
    // reload would leave a rock here.
    field.step(0.6);
    EXPECT_EQ(field.manager().Size(), 0);
    field.step(0.1);
    EXPECT_TRUE(field.manager().Ready());
    EXPECT_FALSE(field.flow().IsGameOverLoading());
    EXPECT_EQ(field.manager().WaveLevel(), 1);
    EXPECT_EQ(field.manager().SpawnedInWave(), 0);
    // The unscaled entry still owes 2 viruses at round 2, while the cap given as 2 has become 4.
    EXPECT_EQ(field.manager().TotalInWave(), 2);
    EXPECT_EQ(field.manager().LiveCap(), 4);
}

TEST(EnemyManager, AWaveLevelWhoseEnemiesFindTheirPoolsDryStillClears) {
    EnemyField field(
        {{1, {Entry(1, EnemyId::Virus, 2, false)}, 2}, {2, {Entry(1, EnemyId::Rock, 1, false)}, 1}}, 1,
        /*withPools=*/false);
    // 1.2 s covers two spawn times, near 0.5 and 1.0, one for each virus, and ends before the
    // rock's turn. With no pools neither virus appears, but both must be ticked off or the level
    // would wait forever.
    field.run(1.2);
    EXPECT_EQ(field.manager().Size(), 0);
    EXPECT_EQ(field.manager().WaveLevel(), 2)
        << "the last owed virus was missing, and that ended the wave level";
    EXPECT_EQ(field.manager().SpawnedInWave(), 0);
}

TEST(EnemyManager, ReloadLevelRestartsTheRoundUnlessThePlayerIsBelowIt) {
    EnemyField field(
        {{1, {Entry(1, EnemyId::Virus, 2, true)}, 3}, {2, {Entry(1, EnemyId::Rock, 1, false)}, 1}}, 3);
    // Kills whatever has spawned after each frame until the level changes. The limit of 100
    // frames, 10 s, lets a level that fails to clear end at the assertion below instead of
    // hanging.
    for (int frame = 0; frame < 100 && field.manager().WaveLevel() == 1; ++frame) {
        field.step(0.1);
        DestroyAllLive(field);
    }
    ASSERT_EQ(field.manager().WaveLevel(), 2);

    field.manager().ReloadLevel(5);
    EXPECT_EQ(field.manager().WaveLevel(), 2) << "round 3 is below 5: nothing happens";
    EXPECT_EQ(PlayerData::LevelRound, 3);

    // Round 3 is not below 2, so the player is put back to round 2 and the waves start over. The
    // scaled entry then owes 2 x 2 = 4 viruses with none spawned against it.
    field.manager().ReloadLevel(2);
    EXPECT_EQ(PlayerData::LevelRound, 2);
    EXPECT_EQ(field.services.prefs.getInt(PlayerData::KeyLevelRound), 2);
    EXPECT_EQ(field.manager().WaveLevel(), 1);
    EXPECT_EQ(field.manager().WaveIndex(), 1);
    EXPECT_EQ(field.manager().CurrentEnemyId(), EnemyId::Virus);
    EXPECT_EQ(field.manager().SpawnBudget(), 4);
    EXPECT_EQ(field.manager().SpawnedAgainstBudget(), 0);
}

TEST(EnemyManager, StartsOnlyOnceTheFirstLessonIsDone) {
    for (const bool done : {false, true}) {
        SCOPED_TRACE(done);
        EnemyField field({{1, {Entry(1, EnemyId::Virus, 2, false)}, 2}}, 1, true, done);
        EXPECT_EQ(field.manager().Ready(), done);
        // One second is enough for a spawn, so Size() tells a started manager from one still
        // waiting for the lesson.
        field.run(1.0);
        EXPECT_EQ(field.manager().Size() > 0, done);
    }
}

}  // namespace
}  // namespace convoy
