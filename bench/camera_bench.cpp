#include <benchmark/benchmark.h>

#include "busy_fight.h"
#include "platform/engine.h"
#include "platform/render/camera_rig.h"

namespace {

// The main camera looked up in the heavy fight, whose pools keep hundreds of objects waiting: the
// HUD's effects, the board and every touch ask for it. It should cost the active objects, not all of them.
void BM_MainCameraInFight(benchmark::State& state) {
    convoy::bench::BusyFight fight({.vehicleLevel = 30, .round = 20});
    if (!fight.startPlaying()) {
        state.SkipWithError("the game never became ready");
        return;
    }
    for (int i = 0; i < 600; ++i) fight.step();
    for (auto _ : state) benchmark::DoNotOptimize(convoy::platform::MainCamera(fight.engine()));
    const auto& graph = fight.engine().graph();
    state.counters["objects"] = static_cast<double>(graph.objects().size());
    state.counters["active"] = static_cast<double>(graph.activeObjects().size());
}
BENCHMARK(BM_MainCameraInFight)->Unit(benchmark::kMicrosecond);

}  // namespace
