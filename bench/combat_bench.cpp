#include <benchmark/benchmark.h>

#include "allocation_counter.h"
#include "combat/bullets_manager.h"
#include "combat/combat_templates.h"
#include "combat/i_hit.h"
#include "combat/weapon_behaviour.h"
#include "core/contains.h"
#include "core/data_table.h"
#include "core/pool_manager.h"
#include "core/sound_manager.h"
#include "economy/game_data.h"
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

// Goal: 30 level-30 vehicles firing full volleys with a speed-up on, 10 enemies in the way: at most 50 µs of
// simulation per frame and no allocation once the pools are warm.
struct WorstFight {
    WorstFight() {
        Contains::SpeedUpTimes = 0.25F;
        engine.createObject("GameData").addComponent<GameData>(LoadCatalogue(DataDirectory()));
        engine.createObject("PoolManager").addComponent<PoolManager>();
        engine.createObject("BulletsManager").addComponent<BulletsManager>();
        // Without one every sound would search the whole scene for it.
        engine.createObject("SoundManager").addComponent<SoundManager>();
        AddPoolRegister(engine.createObject("Pools"), CombatPoolRecipes());
        const auto& record = GameData::Instance()->WeaponData.GetWeapon(30);
        for (int cell = 0; cell < 30; ++cell) {
            auto& vehicle = engine.createObject("vehicle");
            vehicle.transform().setPosition(
                {-2.5F + static_cast<float>(cell % 6), -6.0F + static_cast<float>(cell / 6), 0});
            auto& weapon = vehicle.addComponent<WeaponBehaviour>();
            weapon.Init(record, "Enemy");
            weapon.Active();
        }
        for (int i = 0; i < 10; ++i) {
            auto& enemy = engine.createObject("enemy");
            enemy.setTag("Enemy");
            enemy.transform().setPosition(
                {-3.0F + 0.66F * static_cast<float>(i), 4.0F + static_cast<float>(i % 3), 0});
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
    fight.Run(5.0, frame);  // pools grow to the fight's size
    const long long before = bench::AllocationCount();
    long frames = 0;
    for (auto _ : state) {
        fight.engine.step(frame);
        ++frames;
    }
    state.counters["allocs_per_frame"] =
        static_cast<double>(bench::AllocationCount() - before) / static_cast<double>(frames);
    state.counters["live_bullets"] = BulletsManager::Instance()->size_bullets();
}

// At 60 frames a second a 0.0167 s tick comes every other frame; at 30 every frame steps the bullets.
void BM_WorstFightFrame60(benchmark::State& state) { RunWorstFight(state, 1.0 / 60.0); }
void BM_WorstFightFrame30(benchmark::State& state) { RunWorstFight(state, 1.0 / 30.0); }
BENCHMARK(BM_WorstFightFrame60)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WorstFightFrame30)->Unit(benchmark::kMicrosecond);

}  // namespace
