#pragma once

#include <vector>

#include "combat/enemy_behaviour.h"
#include "combat/enemy_manager.h"
#include "combat/enemy_templates.h"
#include "combat/wave_flow.h"
#include "core/data_table.h"
#include "core/pool_manager.h"
#include "economy/game_data.h"
#include "economy/player_data.h"
#include "game/wave_scene.h"
#include "support/test_engine.h"
#include "support/test_services.h"

namespace convoy::testing {

// A wave entry in one line: kind, amount, scaled.
inline WaveProperty Entry(int index, EnemyEnums::EnemyId kind, int amount, bool scaled) {
    return {index, kind, amount, scaled};
}

// The combat part of the game scene over a wave table of the test's choosing: the shipped enemy and bullet
// tuning, the enemy pools (or none, so every spawn finds its pool dry), the enemy manager, the wave flow
// and the death box. The player starts from a fresh save at `levelRound`, with the first lesson done (so the
// waves run) unless told otherwise.
class EnemyField {
  public:
    explicit EnemyField(std::vector<WaveEnemyData> waves, int levelRound = 1, bool withPools = true,
                        bool lessonDone = true) {
        PlayerData::Load();
        PlayerData::LevelRound = levelRound;
        PlayerData::HighLevelRound = levelRound;
        PlayerData::SaveTutorial(EnemyManager::HowToPlayGame, lessonDone);
        Catalogue catalogue;
        catalogue.EnemyDataGroup = EnemyDataGroup::Load(DataDirectory() / EnemyDataGroup::FileName);
        catalogue.WaveEnemyDataGroup = WaveEnemyDataGroup(std::move(waves));
        // The shipped bullets, for a test that brings guns to the field.
        catalogue.BulletsData = BulletDataGroup::Load(DataDirectory() / BulletDataGroup::FileName);
        engine().createObject("GameData").addComponent<GameData>(std::move(catalogue));
        platform::SceneObject& pools = engine().createObject("PoolManager");
        pools.addComponent<PoolManager>();
        if (withPools) AddPoolRegister(engine().createObject("EnemyPools", &pools), EnemyPoolRecipes());
        BuildWaveScene(engine());
        step(0.0);  // start
    }

    platform::Engine& engine() { return world.engine; }
    EnemyManager& manager() { return *EnemyManager::Instance(); }
    WaveFlow& flow() { return *WaveFlow::Instance(); }

    void step(double seconds) { engine().step(seconds); }
    void run(double seconds, double frame = 0.1) {
        for (double t = 0.0; t < seconds - 1e-9; t += frame) step(frame);
    }
    // Frames until the manager holds `alive` live enemies (or the frame limit passes).
    void spawnUntil(int alive, int frames = 200) {
        for (int i = 0; i < frames && manager().Size() < alive; ++i) step(0.1);
    }
    EnemyBehaviour& enemy(std::size_t i) {
        return *dynamic_cast<EnemyBehaviour*>(manager().LiveEnemies().at(i));
    }
    // Spawns the live enemy afresh at `at`, as the manager would have. Its pool still lists it as idle
    // until it goes back, so a test that places enemies lets no further spawn come before that.
    void place(EnemyBehaviour& enemy, platform::Vector3 at) {
        enemy.Remove();
        enemy.Init(manager(), at);
        enemy.sceneObject().setActive(true);
    }
    // Puts every live enemy in view, so hits land.
    void bringIntoView() {
        for (IEnemy* live : manager().LiveEnemies())
            place(*dynamic_cast<EnemyBehaviour*>(live), {0.0f, 5.0f, 0.0f});
        manager().RefreshSateGame(true);
        step(0.0);
    }

    TestServices services;
    TestEngine world;
};

}  // namespace convoy::testing
