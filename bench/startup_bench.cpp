/*
 * Measures the headless game host from construction to ready, and then the cost of a frame once it
 * is ready. Both benchmarks silence the log, use an empty in-memory store and a clock with a fixed
 * start, and report the peak memory of the process.
 */
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include "core/play_journal.h"
#include "game/game_host.h"
#include "platform/clock.h"
#include "platform/date_time.h"
#include "platform/log.h"
#include "platform/preference_store.h"

namespace {

constexpr double kFrame = 1.0 / 60;

// Keeps the game's log lines out of the numbers.
convoy::platform::ScopedLogSink Quiet() {
    // The caller must keep the result in a named object, since the sink works only for as long as
    // that object lives.
    return convoy::platform::ScopedLogSink([](convoy::platform::LogLevel, std::string_view) {});
}

// A high-water mark for the whole process: it never falls, so benchmarks run earlier in the same
// process count too.
double PeakMemoryMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

// Goal: cold start to game ready headless within 50 ms; the whole run under 30 MB.
void BM_ColdStartToReady(benchmark::State& state) {
    const auto quiet = Quiet();
    long frames = 0;
    for (auto _ : state) {
        // Store, clock, journal and host are new in each iteration, so no start profits from the
        // one before; building and destroying them is timed as well.
        convoy::platform::MemoryPreferenceStore prefs;
        convoy::platform::FakeClock clock(*convoy::platform::ParseIsoTime("2026-01-01T10:00:00Z"));
        convoy::PlayJournal journal;
        convoy::GameHost host(prefs, clock, 1, journal);
        host.start();
        while (!host.isReady()) {
            clock.advance(kFrame);
            host.step(kFrame);
            ++frames;
        }
        benchmark::DoNotOptimize(host.isReady());
    }
    // Frames are summed over all iterations, hence the division.
    state.counters["frames_to_ready"] = static_cast<double>(frames) / static_cast<double>(state.iterations());
    state.counters["peak_rss_mb"] = PeakMemoryMegabytes();
}
BENCHMARK(BM_ColdStartToReady)->Unit(benchmark::kMillisecond);

void BM_EmptyFrameOfStartedGame(benchmark::State& state) {
    const auto quiet = Quiet();
    convoy::platform::MemoryPreferenceStore prefs;
    convoy::platform::FakeClock clock(*convoy::platform::ParseIsoTime("2026-01-01T10:00:00Z"));
    convoy::PlayJournal journal;
    convoy::GameHost host(prefs, clock, 1, journal);
    host.start();
    while (!host.isReady()) host.step(kFrame);
    for (auto _ : state) host.step(kFrame);
    state.counters["peak_rss_mb"] = PeakMemoryMegabytes();
}
BENCHMARK(BM_EmptyFrameOfStartedGame);

}  // namespace
