/*
 * Times one bounded draw from a generator with the fixed seed 1.
 */
#include <benchmark/benchmark.h>

#include "platform/random.h"

namespace {

void BM_RandomRange(benchmark::State& state) {
    convoy::platform::Random random(1);
    for (auto _ : state) benchmark::DoNotOptimize(random.range(0, 100));
}
BENCHMARK(BM_RandomRange);

}  // namespace
