#include <benchmark/benchmark.h>

#include "driver/autoplay/autoplay_session.h"
#include "platform/date_time.h"
#include "platform/log.h"
#include "platform/preference_store.h"

namespace {

// Goal: 24 game hours of autoplay under a minute on one core, that is about 11 µs a frame at the game's
// 60 frames a second. One game hour of a new player past the first lesson (so the waves come) per
// iteration; the counters give the cost per frame and the day it adds up to.
void BM_AutoplayHour(benchmark::State& state) {
    const convoy::platform::ScopedLogSink quiet([](convoy::platform::LogLevel, std::string_view) {});
    long frames = 0;
    for (auto _ : state) {
        convoy::platform::MemoryPreferenceStore store;
        store.setInt("TutorialId-1", 1);
        convoy::driver::autoplay::AutoplayOptions options;
        options.hours = 1.0;
        convoy::driver::autoplay::AutoplaySession session(
            store, *convoy::platform::ParseIsoTime("2026-01-01T10:00:00Z"), options);
        benchmark::DoNotOptimize(session.Run());
        frames += session.Frames();
    }
    const auto per = benchmark::Counter::kIsRate | benchmark::Counter::kInvert;
    constexpr double kHoursPerDay = 24.0;
    state.counters["per_frame"] = benchmark::Counter(static_cast<double>(frames), per);
    state.counters["s_per_day"] =
        benchmark::Counter(static_cast<double>(state.iterations()) / kHoursPerDay, per);
}
BENCHMARK(BM_AutoplayHour)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
