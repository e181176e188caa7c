#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <string>
#include <vector>

#include "busy_fight.h"
#include "platform/render/camera_rig.h"
#include "platform/render/scene_renderer.h"
#include "platform/sdl/offscreen_renderer.h"

namespace {

using convoy::bench::BusyFight;
using Clock = std::chrono::steady_clock;

double Milliseconds(Clock::duration span) { return std::chrono::duration<double, std::milli>(span).count(); }

// Processor time of this thread: on a shared machine a frame's clock time also holds the time other
// programs had the core, which is no cost of the game's.
double ProcessorMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

void CountMedianAndWorst(benchmark::State& state, const std::string& prefix, std::vector<double>& times) {
    std::sort(times.begin(), times.end());
    state.counters[prefix + "median_ms"] = times[times.size() / 2];
    state.counters[prefix + "worst_ms"] = times.back();
}

// The busy fight of the real game (20 level-30 vehicles at round 20) drawn by the software renderer from
// the first frame of the start scene on, as `convoy --screenshot` would. Each frame's drawing is timed on
// its own: the draw list of the scene, painting it and presenting. The counters are the median and the
// worst drawing of the frames played once the loading screen has gone, by the clock and (cpu_) by the
// processor time the drawing took; the game's own step is not timed.
// Pictures are got ready as the window does, when a scene has been built under the loading screen; that
// time is the prepare_ms counter.
// Half a minute of play (1800 frames) shows the median; twenty minutes (72000) the worst frame, as rounds
// end and new waves come.
// Goal: median at most 1.5 ms, worst at most 8 ms over twenty minutes of play.
void BM_BusyFightDrawSoftware(benchmark::State& state) {
    const auto playFrames = static_cast<int>(state.range(0));
    std::vector<double> drawn;
    std::vector<double> processor;
    double prepared = 0.0;
    for (auto _ : state) {
        BusyFight fight({});
        convoy::platform::sdl::OffscreenRenderer renderer;
        convoy::platform::SceneRenderer scene;
        convoy::platform::ScenePreparation preparation;
        fight.host().start();
        drawn.clear();
        processor.clear();
        for (int frame = 0; static_cast<int>(drawn.size()) < playFrames && frame < playFrames * 2; ++frame) {
            fight.step();
            convoy::platform::Engine& engine = fight.engine();
            const bool playing = fight.host().isReady() && !fight.loadingScreenUp();
            const auto preparing = Clock::now();
            if (preparation.afterStep(engine, renderer)) prepared += Milliseconds(Clock::now() - preparing);
            const auto began = Clock::now();
            const double processorBegan = ProcessorMilliseconds();
            renderer.beginFrame(convoy::platform::BackgroundOf(engine));
            renderer.draw(scene.build(engine));
            renderer.present();
            if (playing) {
                drawn.push_back(Milliseconds(Clock::now() - began));
                processor.push_back(ProcessorMilliseconds() - processorBegan);
            }
        }
    }
    if (drawn.empty()) {
        state.SkipWithError("the fight never started");
        return;
    }
    CountMedianAndWorst(state, "", drawn);
    CountMedianAndWorst(state, "cpu_", processor);
    state.counters["frames"] = static_cast<double>(drawn.size());
    state.counters["prepare_ms"] = prepared;
}
BENCHMARK(BM_BusyFightDrawSoftware)->Arg(1800)->Arg(72000)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
