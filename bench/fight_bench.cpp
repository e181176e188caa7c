#include <benchmark/benchmark.h>

#include "allocation_counter.h"
#include "busy_fight.h"
#include "core/contains.h"

namespace {

using convoy::bench::BusyFight;
using convoy::bench::FightSetup;

// Long enough for every pool to grow to the fight's size and the first waves to come down the road: the
// stress case's damage numbers, critical numbers and rocket blasts only reach theirs after about three
// minutes (at two, its critical numbers still grew in the timed frames).
constexpr int kWarmUpFrames = 60 * 300;
constexpr float kSpeedUpBoost = 0.25F;

// One frame of the whole game (board, waves, bullets, effects, interface) in a fight joined from a save.
// Goal for the heavy case: at most 20 µs a frame and no allocation once the pools are warm. The counters
// are averages over the timed frames, not the last frame's.
void FightFrame(benchmark::State& state, const FightSetup& setup) {
    BusyFight fight(setup);
    if (!fight.startPlaying()) {
        state.SkipWithError("the game never became ready");
        return;
    }
    for (int i = 0; i < kWarmUpFrames; ++i) fight.step();
    long long bullets = 0;
    long frames = 0;
    const long long before = convoy::bench::AllocationCount();
    for (auto _ : state) {
        fight.step();
        bullets += fight.liveBullets();  // one slot read: cheap next to the frame
        ++frames;
    }
    const long long allocated = convoy::bench::AllocationCount() - before;
    state.counters["allocs_per_frame"] = static_cast<double>(allocated) / static_cast<double>(frames);
    state.counters["avg_live_bullets"] = static_cast<double>(bullets) / static_cast<double>(frames);
}

// A board in the middle of the game: level-15 vehicles at round 8.
void BM_FightFrame(benchmark::State& state) { FightFrame(state, {.vehicleLevel = 15, .round = 8}); }
// The full board of the last vehicle at round 20 with the speed-up boost on: full volleys from every front
// vehicle, as many bullets as the game's board can have in the air.
void BM_FightFrameHeavy(benchmark::State& state) {
    convoy::Contains::SpeedUpTimes = kSpeedUpBoost;
    FightFrame(state, {.vehicleLevel = 30, .round = 20});
    convoy::Contains::SpeedUpTimes = 0.0F;
}
// The heavy board again with its guns firing four times as fast: thirty and more bullets in the air, to show
// how the frame grows with them.
void BM_FightFrameStress(benchmark::State& state) {
    convoy::Contains::SpeedUpTimes = kSpeedUpBoost;
    FightFrame(state, {.vehicleLevel = 30, .round = 20, .fireRateBoost = 4.0F});
    convoy::Contains::SpeedUpTimes = 0.0F;
}
BENCHMARK(BM_FightFrame)->Unit(benchmark::kMicrosecond)->Iterations(3000);
BENCHMARK(BM_FightFrameHeavy)->Unit(benchmark::kMicrosecond)->Iterations(3000);
BENCHMARK(BM_FightFrameStress)->Unit(benchmark::kMicrosecond)->Iterations(3000);

}  // namespace
