#include <benchmark/benchmark.h>

#include <utility>

#include "allocation_counter.h"
#include "board/game_manager.h"
#include "combat/bullets_manager.h"
#include "combat/game_idle_action.h"
#include "combat/i_hit.h"
#include "core/action_event_dispatcher.h"
#include "core/contains.h"
#include "core/data_table.h"
#include "core/player_data_keys.h"
#include "core/pool_manager.h"
#include "core/sound_manager.h"
#include "economy/earning_manager.h"
#include "economy/game_data.h"
#include "economy/player_data.h"
#include "game/board_scene.h"
#include "game/combat_scene.h"
#include "game/pool_recipes.h"
#include "platform/clock.h"
#include "platform/date_time.h"
#include "platform/engine.h"
#include "platform/physics/collider_2d.h"
#include "platform/preference_store.h"
#include "platform/random.h"
#include "platform/services.h"

namespace {

using namespace convoy;

// An enemy that takes every hit and never breaks, so the fight stays at its worst.
class Target : public platform::ComponentOf<Target>, public IHit {
  public:
    void OnHit(double damage, int /*damageUnit*/) override { taken += damage; }
    double taken = 0.0;
};

constexpr int kColumns = 6;
constexpr int kRows = 5;
constexpr int kTopLevel = 30;
constexpr int kEnemies = 10;

// Goal: a full board of 30 cells of level-30 vehicles on the real board (the front six fire full volleys,
// the other 24 mine), 10 enemies in the way and a speed-up on: at most 50 µs of simulation per frame and
// no allocation once the pools are warm.
struct WorstFight {
    WorstFight() {
        Contains::SpeedUpTimes = 0.25F;
        for (int x = 0; x < kColumns; ++x) {
            for (int y = 0; y < kRows; ++y) prefs.setInt(CellKey(x, y), kTopLevel);
        }
        PlayerData::Load();
        Catalogue catalogue = LoadCatalogue(DataDirectory());
        catalogue.LevelData = LevelData({{1, 0, kColumns * kRows}});
        engine.createObject("GameData").addComponent<GameData>(std::move(catalogue));
        engine.createObject("ActionEventDispatcher").addComponent<ActionEventDispatcher>();
        engine.createObject("EarningManager").addComponent<EarningManager>();
        engine.createObject("PoolManager").addComponent<PoolManager>();
        // Without one every sound would search the whole scene for it.
        engine.createObject("SoundManager").addComponent<SoundManager>();
        AddCombat(engine);
        AddPoolRegister(engine.createObject("Pools"), GamePoolRecipes());
        GameManager& board = AddBoard(engine);
        board._MaxColumn = kColumns;
        board._MaxRow = kRows;
        // Across the whole width, above the front row, where the volleys pass.
        for (int i = 0; i < kEnemies; ++i) {
            auto& enemy = engine.createObject("enemy");
            enemy.setTag("Enemy");
            enemy.transform().setPosition(
                {-4.5F + static_cast<float>(i), 4.0F + static_cast<float>(i % 3), 0});
            enemy.addComponent<platform::CircleCollider2D>(0.5F);
            enemy.addComponent<Target>();
        }
    }
    ~WorstFight() { Contains::SpeedUpTimes = 0.0F; }

    void Run(double seconds, double frame) {
        for (double t = 0; t < seconds; t += frame) engine.step(frame);
    }

    platform::MemoryPreferenceStore prefs;
    platform::FakeClock clock{*platform::ParseIsoTime("2026-01-01T10:00:00Z")};
    platform::Random random{1};
    platform::ServicesScope services{{prefs, clock, random}};
    platform::Engine engine;
    platform::EngineScope scope{engine};
};

void RunWorstFight(benchmark::State& state, double frame) {
    WorstFight fight;
    // Long enough for every pool to grow to the fight's size and every miner to pay a few cycles.
    fight.Run(60.0, frame);
    const long long before = bench::AllocationCount();
    long frames = 0;
    for (auto _ : state) {
        fight.engine.step(frame);
        ++frames;
    }
    state.counters["allocs_per_frame"] =
        static_cast<double>(bench::AllocationCount() - before) / static_cast<double>(frames);
    state.counters["live_bullets"] = BulletsManager::Instance()->size_bullets();
    state.counters["idle_vehicles"] = GameIdleAction::Instance()->Count();
    int struck = 0;
    for (const Target* target : fight.engine.findObjectsOfType<Target>())
        struck += target->taken > 0.0 ? 1 : 0;
    state.counters["enemies_struck"] = struck;
}

// At 60 frames a second a 0.0167 s tick comes every other frame; at 30 every frame steps the bullets.
void BM_WorstFightFrame60(benchmark::State& state) { RunWorstFight(state, 1.0 / 60.0); }
void BM_WorstFightFrame30(benchmark::State& state) { RunWorstFight(state, 1.0 / 30.0); }
BENCHMARK(BM_WorstFightFrame60)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WorstFightFrame30)->Unit(benchmark::kMicrosecond);

}  // namespace
