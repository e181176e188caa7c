/*
 * Times one 60 Hz engine step twice over: with an engine that holds nothing, and with 200 moving
 * components, 50 of which also run an endless coroutine.
 */
#include <benchmark/benchmark.h>

#include "platform/engine.h"

namespace {

using convoy::platform::ComponentOf;
using convoy::platform::Engine;
using convoy::platform::NextFrame;
using convoy::platform::Routine;
using convoy::platform::WaitForSeconds;

// Moves a little every frame, like a vehicle on its lane.
class Drifter : public ComponentOf<Drifter> {
  protected:
    void update() override {
        auto position = transform().localPosition();
        position.x += engine().time().deltaTime();
        transform().setLocalPosition(position);
    }
};

Routine Ticker(int& ticks, bool everyFrame) {
    for (;;) {
        if (everyFrame) {
            co_await NextFrame{};
        } else {
            co_await WaitForSeconds{0.05};
        }
        ++ticks;
    }
}

void BM_EmptyFrame(benchmark::State& state) {
    Engine engine;
    for (auto _ : state) engine.step(1.0 / 60.0);
}
BENCHMARK(BM_EmptyFrame);

void BM_BusyFrame(benchmark::State& state) {
    Engine engine;
    int ticks = 0;
    for (int i = 0; i < 200; ++i) {
        auto& drifter = engine.createObject("vehicle").addComponent<Drifter>();
        // Even indices resume each frame and odd ones wait 0.05 s, about three frames, which makes
        // 25 routines of each kind.
        if (i < 50) drifter.startRoutine(Ticker(ticks, i % 2 == 0));
    }
    // An untimed step keeps the first frame's work out of the measurement.
    engine.step(1.0 / 60.0);
    for (auto _ : state) engine.step(1.0 / 60.0);
    benchmark::DoNotOptimize(ticks);
}
BENCHMARK(BM_BusyFrame);

}  // namespace
