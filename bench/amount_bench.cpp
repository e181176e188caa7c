/*
 * Times single calls of the amount arithmetic and of the amount formatting, each in its own Google
 * Benchmark loop. The arithmetic loops report calls as items per second. The two cash formatting
 * benchmarks share one body that also counts heap allocations through the program's replaced
 * operator new. Every amount is a number paired with a unit index.
 */
#include <benchmark/benchmark.h>

#include "allocation_counter.h"
#include "economy/amount_text.h"
#include "economy/helper.h"
#include "economy/unit.h"

namespace {

using convoy::AmountText;
using convoy::Helper;
using convoy::Unit;

// A balance taking income one unit below it, as the earnings tick does.
void BM_AddValue(benchmark::State& state) {
    double value = 500.0;
    int unit = 3;
    double income = 20.0;
    for (auto _ : state) {
        Helper::AddValue(value, unit, income, 2);
        // Makes the compiler treat the variable as read and changed here, so it can neither drop
        // the call nor fold it into a constant.
        benchmark::DoNotOptimize(value);
        benchmark::DoNotOptimize(unit);
        benchmark::DoNotOptimize(income);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_AddValue);

// The two amounts carry different units, 0 and 1, so the comparison cannot rest on the bare
// numbers.
void BM_IsEqualOrSmaller(benchmark::State& state) {
    double balance = 4'999'999.0;
    double price = 5.0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Helper::IsEqualOrSmaller(balance, 0, price, 1));
        benchmark::DoNotOptimize(balance);
        benchmark::DoNotOptimize(price);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_IsEqualOrSmaller);

void BM_MinusValue(benchmark::State& state) {
    double value = 7'000'000.0;
    int unit = 0;
    for (auto _ : state) {
        // Fresh outputs on each pass keep one result from feeding the next.
        double out = 0.0;
        int out_unit = 0;
        Helper::MinusValue(value, unit, 2000.0, 1, out, out_unit);
        benchmark::DoNotOptimize(out);
        benchmark::DoNotOptimize(out_unit);
        benchmark::DoNotOptimize(value);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_MinusValue);

// Formatting a floating coin text. The counter shows allocations per call (0 while the text fits the
// returned string's own storage).
void FormatCash(benchmark::State& state, int decimals) {
    const Unit units = Unit::LoadShipped();
    AmountText text(units);
    double value = 1234.56;
    // Read after the units and the formatter are built, so their allocations stay out of the
    // count.
    const long long before = convoy::bench::AllocationCount();
    for (auto _ : state) {
        // Zero decimals selects the overload without that argument.
        benchmark::DoNotOptimize(decimals > 0 ? text.AppendFromCashUnit(value, 5, decimals)
                                              : text.AppendFromCashUnit(value, 5));
        benchmark::DoNotOptimize(value);
    }
    // kAvgIterations divides by the iterations: 2000 allocations over 1000 passes show as 2.
    state.counters["allocs_per_call"] = benchmark::Counter(
        static_cast<double>(convoy::bench::AllocationCount() - before), benchmark::Counter::kAvgIterations);
}

void BM_AppendFromCashUnit(benchmark::State& state) { FormatCash(state, 0); }
BENCHMARK(BM_AppendFromCashUnit);

void BM_AppendFromCashUnitDecimals(benchmark::State& state) { FormatCash(state, 2); }
BENCHMARK(BM_AppendFromCashUnitDecimals);

void BM_GetPlayerCoinsTextKept(benchmark::State& state) {
    const Unit units = Unit::LoadShipped();
    // One formatter serves every pass with the same amount, so anything it keeps between calls
    // carries over.
    AmountText text(units);
    double value = 1234.56;
    for (auto _ : state) {
        benchmark::DoNotOptimize(text.GetPlayerCoinsText(value, 5));
        benchmark::DoNotOptimize(value);
    }
}
BENCHMARK(BM_GetPlayerCoinsTextKept);

}  // namespace
